#include "common/ui/RealExit.h"
#include "common/ui/FieldSteps.h"
#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

bool IsRealExit(const QWidget* field, Qt::FocusReason reason)
{
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    // Opening a combo's list gives the focus to the list's own popup window; a message box or
    // another window takes it out of this window.
    const QWidget* now = QApplication::focusWidget();
    if (!now || now == field || field->isAncestorOf(now)) return false;
    return now->window() == field->window();
}

void OnRealExit(QWidget* field, std::function<void()> action)
{
    AddFieldStep(field, FieldStep::Exit, [field, action = std::move(action)](QObject*, QEvent* e) {
        if (e->type() == QEvent::FocusOut && IsRealExit(field, static_cast<QFocusEvent*>(e)->reason())) action();
        return false;
    });
}
