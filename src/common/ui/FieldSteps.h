#pragma once
#include <QPointer>
#include <functional>

class QEvent;
class QObject;
class QWidget;

// What a field does with a key, an edit and a focus change, step by step. Every event of the
// field passes its steps in this order, whatever order they were added in; a step that takes the
// event ends it there. Steps of one kind run in the order they were added.
//
// The steps run in the one event filter of the field. A filter installed on the field with a
// plain installEventFilter afterwards sees every event before all of the steps (the filter
// installed last runs first): a field takes what it does with its events through AddFieldStep only.
enum class FieldStep {
    OwnRule,      // the window's own rule for the field, before any other (an over-length rule)
    ReturnChain,  // Return moves the focus on
    KeyFilter,    // which keys the field takes at all: the digit, money and pick filters
    EntryRule,    // what an edit may leave: typed characters, pastes, drops, input methods
    Selection,    // what the focus and the focusing click select
    Rewrite,      // trimming and upper-casing on key release and on exit
    Exit,         // what leaving the field does (number exits, the pick rule)
    TextStart,    // the start of the text in sight
    Tip,          // the whole text in the tooltip
    FocusRect,    // the yellow rectangle behind the field
};

// A step sees the object the event is for (the field; with ComboEditToo also a combo's own line
// edit, which a combo hands mouse and drop events to) and the event; true takes the event.
using FieldStepHandler = std::function<bool(QObject* watched, QEvent* event)>;
enum class StepSees { Field, ComboEditToo };

void AddFieldStep(QWidget* field, FieldStep step, FieldStepHandler handler, StepSees sees = StepSees::Field);

// A step that is a method of an object of its own: called while the object exists.
template <class T>
void AddFieldStep(QWidget* field, FieldStep step, T* object, bool (T::*method)(QObject*, QEvent*),
                  StepSees sees = StepSees::Field)
{
    AddFieldStep(
        field, step,
        [object = QPointer<T>(object), method](QObject* o, QEvent* e) { return object && (object.data()->*method)(o, e); },
        sees);
}
