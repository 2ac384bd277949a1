#pragma once
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

// Creates a control whose objectName is its name, so tests and accessibility tools find it.
template <class T, class... Args>
T* make(QWidget* parent, const char* name, Args&&... args)
{
    T* w = new T(std::forward<Args>(args)..., parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

class QAbstractButton;
class QKeyEvent;
class QPushButton;
// Return or the keypad's Enter.
bool IsReturnKey(const QKeyEvent* k);
// Return or Enter on the focused button presses it, without making it a default button that
// would take Return from the dialog's edits.
void ClickOnReturn(QAbstractButton* b);
// A push button of a dialog that is never its default button (Return in an edit must not press
// it), pressed by Return when it has the focus, at least minWidth wide.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int minWidth);

// A picture of our own: a rounded tile in the given colour with a glyph or caption drawn on it.
QPixmap MakePicture(const QString& text, QSize size, QColor color, QColor textColor = Qt::white);
// ... with the caption at pixelSize, so that a row or column of pictures letters alike.
QPixmap MakePicture(const QString& text, QSize size, QColor color, QColor textColor, int pixelSize);
// The largest pixel size, up to half the picture's height, at which every caption fits its picture.
int PictureTextPixels(const QStringList& texts, QSize size);

// A vertical gradient background (top colour to bottom colour) for a window.
void SetGradientBackground(QWidget* w, QColor top, QColor bottom);

// Paints the window of w now, after waiting a moment for the desktop to show it, so that long
// work that follows does not leave it blank or unshown.
void PaintNow(QWidget* w);

// The wait cursor for the life of the object: a whole-archive scan, a file being written.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
