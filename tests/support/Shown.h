#pragma once
#include <QImage>

class QWidget;

// What the screen shows of w, its window shown, once the event loop has painted every pending
// change: the pixels of the window's backing store under w. A null image when it does not show.
QImage ShownImage(QWidget* w);
