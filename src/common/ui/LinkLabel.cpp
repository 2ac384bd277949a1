/*
 * Makes a clickable underlined label that emits pressed and released on every left-button press
 * and release, and clicked only when the release lands inside the label. The colour lives in the
 * palette's WindowText role, which QLabel draws its text with.
 */
#include "common/ui/LinkLabel.h"
#include <QMouseEvent>

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(14);
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setColour(kLinkColour);
}

void LinkLabel::setColour(QColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

QColor LinkLabel::colour() const { return palette().color(QPalette::WindowText); }

void LinkLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) emit pressed();
    QLabel::mousePressEvent(e);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        emit released();
        // A release after dragging off the label emits released but not clicked.
        if (rect().contains(e->position().toPoint())) emit clicked();
    }
    QLabel::mouseReleaseEvent(e);
}
