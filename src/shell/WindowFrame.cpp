/*
 * Gives a window a fixed client size with only a title bar, and centres a window over its visible
 * owner or else over its screen's free area.
 */
#include "shell/WindowFrame.h"
#include <QScreen>
#include <QWidget>

void SetFixedFrame(QWidget* window, int clientWidth, int clientHeight)
{
    // setWindowFlags replaces every flag, so the kind is kept: a dialog stays a dialog and
    // anything else becomes a plain window.
    const Qt::WindowFlags kind = (window->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog ? Qt::Dialog : Qt::Window;
    window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(clientWidth, clientHeight);
}

void CentreWindow(QWidget* window, bool onOwner)
{
    QRect area;
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (onOwner && owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (QScreen* s = window->screen())
        area = s->availableGeometry();
    if (!area.isValid()) return;
    QRect g = window->frameGeometry();
    g.moveCenter(area.center());
    window->move(g.topLeft());
}
