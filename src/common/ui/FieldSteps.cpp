#include "common/ui/FieldSteps.h"
#include "common/ui/LineEdit.h"
#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

namespace {
struct Step {
    FieldStep kind;
    StepSees sees;
    FieldStepHandler handler;
};

// The one filter of a field: it runs the field's steps in their order.
class FieldGuard : public QObject {
public:
    explicit FieldGuard(QWidget* field) : QObject(field), m_field(field)
    {
        field->installEventFilter(this);
        QLineEdit* edit = LineEditOf(field);
        if (edit && edit != field) {
            m_edit = edit;
            edit->installEventFilter(this);
        }
    }

    void add(Step step)
    {
        // A new list, so that a list being run stays as it was. After every step of its kind or of
        // an earlier kind.
        auto steps = std::make_shared<std::vector<Step>>(*m_steps);
        auto at = std::upper_bound(steps->begin(), steps->end(), step.kind,
                                   [](FieldStep kind, const Step& s) { return kind < s.kind; });
        steps->insert(at, std::move(step));
        m_steps = std::move(steps);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_field && o != m_edit) return false;
        const bool ofEdit = o != m_field;
        // The steps as they are now, kept while they run: a step may add another one, or delete
        // the field and with it this guard.
        const std::shared_ptr<const std::vector<Step>> steps = m_steps;
        const QPointer<FieldGuard> alive(this);
        for (const Step& s : *steps) {
            if (ofEdit && s.sees != StepSees::ComboEditToo) continue;
            if (s.handler(o, e)) return true;
            if (!alive) return true;  // the field is gone: nothing may see the event any more
        }
        return false;
    }

private:
    // Compared with the objects events are for, also while those are being destroyed.
    QPointer<QObject> m_field;
    QPointer<QObject> m_edit;
    std::shared_ptr<const std::vector<Step>> m_steps = std::make_shared<const std::vector<Step>>();
};

// An input method's commit goes inside the text: a replacement that starts past its end (the
// edit would fill the gap with blanks) or before its start is moved to the nearest end. The
// first entry step of every field.
bool CommitInsideText(QWidget* field, QObject* o, QEvent* e)
{
    if (e->type() != QEvent::InputMethod) return false;
    auto* im = static_cast<QInputMethodEvent*>(e);
    const QLineEdit* edit = LineEditOf(field);
    if (!edit || im->commitString().isEmpty()) return false;
    // The text without the selection, which the commit replaces first.
    const int selected = int(edit->selectedText().size());
    const int cursor = selected > 0 ? edit->selectionStart() : edit->cursorPosition();
    const int size = int(edit->text().size()) - selected;
    const int at = qBound(0, cursor + im->replacementStart(), size);
    const int length = qBound(0, im->replacementLength(), size - at);
    if (at == cursor + im->replacementStart() && length == im->replacementLength()) return false;
    QInputMethodEvent inside(im->preeditString(), im->attributes());
    inside.setCommitString(im->commitString(), at - cursor, length);
    QCoreApplication::sendEvent(o, &inside);
    return true;
}

FieldGuard* GuardOf(QWidget* field)
{
    for (QObject* c : field->children())
        if (auto* g = dynamic_cast<FieldGuard*>(c)) return g;
    auto* guard = new FieldGuard(field);
    guard->add(Step{FieldStep::EntryRule, StepSees::Field,
                    [field](QObject* o, QEvent* e) { return CommitInsideText(field, o, e); }});
    return guard;
}
}  // namespace

void AddFieldStep(QWidget* field, FieldStep step, FieldStepHandler handler, StepSees sees)
{
    GuardOf(field)->add(Step{step, sees, std::move(handler)});
}
