/*
 * Draws the program's pictures in code and gives widgets small behaviours: a gradient background,
 * Return clicking a focused button, an immediate paint, and a wait cursor. MakePicture finds its
 * caption size through PictureTextPixels unless it is given one, so a caller can work out one size
 * for several captions and pass it to each. MakeButton joins make and ClickOnReturn.
 */
#include "common/ui/Widgets.h"
#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPushButton>
#include <QThread>
#include <QWindow>

namespace {
QFont pictureFont(int pixels)
{
    QFont f(QStringLiteral("Verdana"));
    f.setBold(true);
    f.setPixelSize(pixels);
    return f;
}
}  // namespace

// For a 100 by 60 picture the room is 100 - 2*10 = 80 pixels. The search starts at 30 px and drops
// one pixel while a text is wider than 80. Because px only falls across the texts, the result fits
// all of them, but it stops at 6 even if one is still too wide.
int PictureTextPixels(const QStringList& texts, QSize size)
{
    // The largest size up to half the height at which each caption fits inside its tile.
    const int room = size.width() - 2 * qMax(2, size.width() / 10);
    int px = qMax(6, size.height() / 2);
    for (const QString& text : texts)
        while (px > 6 && QFontMetrics(pictureFont(px)).horizontalAdvance(text) > room) --px;
    return px;
}

QPixmap MakePicture(const QString& text, QSize size, QColor color, QColor textColor)
{
    return MakePicture(text, size, color, textColor, PictureTextPixels({text}, size));
}

QPixmap MakePicture(const QString& text, QSize size, QColor color, QColor textColor, int pixelSize)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, color.lighter(130));
    g.setColorAt(1, color.darker(115));
    QPainterPath path;
    // The corner radius is a sixth of the shorter side. The half-pixel inset keeps the one-pixel
    // outline inside the pixmap.
    const qreal r = qMin(size.width(), size.height()) / 6.0;
    path.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), r, r);
    p.fillPath(path, g);
    p.setPen(QPen(color.darker(150), 1));
    p.drawPath(path);
    if (!text.isEmpty()) {
        p.setFont(pictureFont(pixelSize));
        p.setPen(textColor);
        p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    }
    return pm;
}

void SetGradientBackground(QWidget* w, QColor top, QColor bottom)
{
    QPalette pal = w->palette();
    QLinearGradient g(0, 0, 0, 1);
    // In object mode 0 to 1 spans the widget's own height, so the gradient fits any size without
    // being rebuilt.
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    pal.setBrush(QPalette::Window, QBrush(g));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

bool IsReturnKey(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

namespace {
class ReturnClicks : public QObject {
public:
    explicit ReturnClicks(QAbstractButton* b) : QObject(b), m_button(b) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Return or Enter is consumed and clicks the button; every other event goes on to the
        // button as usual.
        if (e->type() == QEvent::KeyPress && IsReturnKey(static_cast<QKeyEvent*>(e))) {
            m_button->click();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    QAbstractButton* m_button;
};
}

void ClickOnReturn(QAbstractButton* b)
{
    b->installEventFilter(new ReturnClicks(b));
}

void PaintNow(QWidget* w)
{
    QWidget* top = w->window();
    const QWindow* native = top->windowHandle();
    // The desktop shows a new window a little after it is asked to; the wait is bounded.
    QElapsedTimer waited;
    waited.start();
    // Waits about 300 ms at most for the native window to be exposed. Events are run without user
    // input, so no click or key is handled meanwhile. With no native window, or a hidden window,
    // there is no wait.
    while (native && top->isVisible() && !native->isExposed() && waited.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!native->isExposed()) QThread::msleep(5);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // repaint paints at once, where update would only schedule a paint.
    top->repaint();
}

// The override cursor is pushed here and popped in the destructor, so nested WaitCursors restore
// in order.
WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int minWidth)
{
    auto* b = make<QPushButton>(parent, name, text);
    // Neither auto-default nor default, so Return in a dialog's edit never reaches this button.
    // ClickOnReturn gives it Return only while it has the focus.
    b->setAutoDefault(false);
    b->setDefault(false);
    ClickOnReturn(b);
    b->setMinimumWidth(minWidth);
    return b;
}
