#include "common/ui/FocusReturn.h"
#include <QApplication>

FocusReturn::FocusReturn(QWidget* opener)
    : m_window(QApplication::activeWindow()), m_focus(QApplication::focusWidget())
{
    if (!m_window && opener) m_window = opener->window();
}

FocusReturn::~FocusReturn()
{
    // A window that went away or was hidden meanwhile is not brought back.
    QWidget* window = m_window.data();
    if (!window || !window->isVisible() || window->isMinimized()) return;
    // Where the window keeps its focus now: a control the program moved it to while the dialog
    // was up, else the one that had it.
    QWidget* focus = window->focusWidget();
    if (!focus && m_focus && m_focus->window() == window) focus = m_focus.data();
    if (focus && focus->isVisible() && focus->isEnabled()) focus->setFocus(Qt::ActiveWindowFocusReason);
    window->raise();
    window->activateWindow();
}
