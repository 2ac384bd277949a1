#include "common/ui/StandingWindow.h"
#include <QCloseEvent>
#include <QPointer>
#include <QResizeEvent>

namespace {
QPointer<QWidget> g_start;
}

void setStartScreen(QWidget* s) { g_start = s; }
QWidget* startScreen() { return g_start; }

void OpenFromStartScreen(QWidget* w)
{
    w->showMaximized();
    w->raise();
    w->activateWindow();
    if (g_start) g_start->hide();
}

void ReturnToStartScreen(QWidget* w)
{
    if (g_start) g_start->showMaximized();
    w->hide();
}

void StandingWindow::closeEvent(QCloseEvent* e)
{
    beforeClose();
    e->ignore();
    ReturnToStartScreen(this);
}

void StandingWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Shown again, a maximised window is laid out at its normal size first and the window
    // manager then gives it the screen back. The toolkit repaints a window whole only when its
    // size differs from the one it last painted at, so the part beyond the normal size would
    // keep the pixels of its last showing (a panel it no longer shows).
    update();
}
