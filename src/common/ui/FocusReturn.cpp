#include "common/ui/FocusReturn.h"
#include "common/ui/KeysPastClose.h"
#include <QApplication>

namespace {
QPointer<QWidget>& Returned()
{
    static QPointer<QWidget> w;
    return w;
}

bool Shows(const QWidget* w) { return w && w->isVisible() && !w->isMinimized(); }
}  // namespace

QWidget* WorkingWindow()
{
    QWidget* active = QApplication::activeWindow();
    if (Shows(active)) return active;
    return Shows(Returned()) ? Returned().data() : nullptr;
}

FocusReturn::FocusReturn(QWidget* opener) : m_focus(QApplication::focusWidget())
{
    QWidget* active = QApplication::activeWindow();
    m_window = Shows(active) ? active : opener ? opener->window() : WorkingWindow();
    CarryKeysPastClosingWindows();
}

FocusReturn::~FocusReturn()
{
    // A window that went away or was hidden meanwhile is not brought back.
    QWidget* window = m_window.data();
    if (!Shows(window)) return;
    Returned() = window;
    // Where the window keeps its focus now: a control the program moved it to while the dialog
    // was up, else the one that had it.
    QWidget* focus = window->focusWidget();
    if (!focus && m_focus && m_focus->window() == window) focus = m_focus.data();
    if (focus && focus->isVisible() && focus->isEnabled()) focus->setFocus(Qt::ActiveWindowFocusReason);
    window->raise();
    if (!TakeHandedKeyboard(window)) window->activateWindow();
}
