/*
 * Makes an edit, or a combo's edit, as LineEditOf finds it, show the start of its text, either at
 * once or through a field step run each time the focus really leaves.
 */
#include "common/ui/TextStart.h"
#include "common/ui/FieldSteps.h"
#include "common/ui/FocusSelection.h"
#include "common/ui/LineEdit.h"
#include "common/ui/RealExit.h"
#include <QFocusEvent>
#include <QLineEdit>

void ShowTextStart(QWidget* control)
{
    QLineEdit* e = LineEditOf(control);
    if (!e) return;
    const int size = int(e->text().size());
    // A whole selection, say 5 selected of 5 characters, stays whole but scrolled to the start; a
    // partial selection or none just puts the cursor at 0.
    if (size > 0 && e->selectedText().size() == size)
        SelectWholeFromStart(e);
    else
        e->setCursorPosition(0);
}

void KeepTextStartInSight(QWidget* control)
{
    if (!LineEditOf(control)) return;
    AddFieldStep(control, FieldStep::TextStart, [control](QObject*, QEvent* e) {
        if (e->type() == QEvent::FocusOut && IsRealExit(control, static_cast<QFocusEvent*>(e)->reason()))
            ShowTextStart(control);
        return false;
    });
    SelectTextOnEntry(control);
}
