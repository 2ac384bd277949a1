#include "common/ui/StandingWindow.h"
#include <QCloseEvent>
#include <QPointer>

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
