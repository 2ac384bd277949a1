#include "common/ui/TextStart.h"
#include "common/ui/FieldSteps.h"
#include "common/ui/FieldText.h"
#include "common/ui/RealExit.h"
#include <QFocusEvent>
#include <QLineEdit>

void SelectWholeFromStart(QLineEdit* edit)
{
    const int size = int(edit->text().size());
    if (edit->selectedText().size() != size || edit->cursorPosition() != 0) edit->setSelection(size, -size);
}

void ShowTextStart(QWidget* control)
{
    QLineEdit* e = LineEditOf(control);
    if (!e) return;
    const int size = int(e->text().size());
    if (size > 0 && e->selectedText().size() == size)
        SelectWholeFromStart(e);
    else
        e->setCursorPosition(0);
}

void WindowComeback::see(const QWidget* field, const QEvent* e)
{
    switch (e->type()) {
    case QEvent::FocusOut:
        // A window hidden takes the focus with its activation too, but is shown anew later.
        m_left = static_cast<const QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason && field->isVisible();
        break;
    case QEvent::FocusIn:
        m_givenBack = m_left;
        m_left = false;
        break;
    case QEvent::Hide:
        // Minimising hides the children spontaneously; the window comes back as it was.
        if (!e->spontaneous()) m_left = false;
        break;
    default:
        break;
    }
}

namespace {
// Shows the start of the text when the user leaves the field, and selects the text of a field
// that takes the focus by the keyboard, or with its window shown anew, before the edit would, with
// the cursor at the start: the edit then keeps that selection instead of putting the cursor at
// the end.
class StartInSight : public QObject {
public:
    StartInSight(QWidget* field, QLineEdit* edit) : QObject(field), m_field(field), m_edit(edit) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        m_comeback.see(m_field, e);
        if (e->type() == QEvent::FocusOut && IsRealExit(m_field, static_cast<QFocusEvent*>(e)->reason()))
            ShowTextStart(m_field);
        if (e->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        const bool byKeyboard =
            reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        const bool shownAnew = reason == Qt::ActiveWindowFocusReason && !m_comeback.givenBack(reason);
        if (!byKeyboard && !shownAnew) return false;
        if (!m_edit->text().isEmpty() && m_edit->inputMask().isEmpty() &&
            (shownAnew || !m_edit->hasSelectedText()))
            SelectWholeFromStart(m_edit);
        return false;
    }

private:
    QWidget* m_field;
    QLineEdit* m_edit;
    WindowComeback m_comeback;
};
}  // namespace

void KeepTextStartInSight(QWidget* control)
{
    QLineEdit* e = LineEditOf(control);
    if (!e) return;
    AddFieldStep(control, FieldStep::TextStart, new StartInSight(control, e));
}
