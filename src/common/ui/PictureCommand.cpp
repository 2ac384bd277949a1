/*
 * A fixed-size picture label that turns left-button presses and releases into signals and writes
 * its hint into a shared hint line while the pointer is over it.
 */
#include "common/ui/PictureCommand.h"
#include <QMouseEvent>

PictureCommand::PictureCommand(const QPixmap& picture, const QString& hint, QLabel* hintLine, QWidget* parent)
    : QLabel(parent), m_hint(hint), m_hintLine(hintLine)
{
    setPixmap(picture);
    setFixedSize(picture.size());
    setCursor(Qt::PointingHandCursor);
    setToolTip(QString());
}

void PictureCommand::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) emit pressed();
    QLabel::mousePressEvent(e);
}

void PictureCommand::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        emit released();
        // Dragging off before releasing gives released() without clicked().
        if (rect().contains(e->position().toPoint())) emit clicked();
    }
    QLabel::mouseReleaseEvent(e);
}

void PictureCommand::enterEvent(QEnterEvent* e)
{
    if (m_hintLine && !m_hint.isNull()) m_hintLine->setText(m_hint);
    QLabel::enterEvent(e);
}

void PictureCommand::leaveEvent(QEvent* e)
{
    // Clears the line only while it still shows this hint, so a hint written meanwhile by another
    // command stays.
    if (m_hintLine && !m_hint.isNull() && m_hintLine->text() == m_hint) m_hintLine->clear();
    QLabel::leaveEvent(e);
}
