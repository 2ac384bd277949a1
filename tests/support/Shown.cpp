/*
 * Grabs from the screen what a widget shows. It first waits for the window to be exposed and
 * flushes pending paints, then cuts the grab to the widget's rectangle within its window.
 */
#include "Shown.h"
#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

QImage ShownImage(QWidget* w)
{
    QWidget* window = w->window();
    if (!w->isVisible() || !QTest::qWaitForWindowExposed(window)) return QImage();
    QCoreApplication::processEvents();  // the paints that changes since the last one asked for
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
