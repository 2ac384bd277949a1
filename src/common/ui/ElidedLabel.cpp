/*
 * Paints only the part of the text that fits the contents width, elided at the right, while text()
 * keeps the whole text. shownText works out that part, and both painting and the tooltip use it.
 * The minimum size hint asks only for the frame and margins plus one ellipsis, so a layout can
 * shrink the label down to that.
 */
#include "common/ui/ElidedLabel.h"
#include "common/ui/PlainTip.h"
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QString ElidedLabel::shownText() const
{
    // Both side margins are subtracted, and a negative room is clamped to 0.
    const int room = contentsRect().width() - 2 * margin();
    return fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, room));
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for the ellipsis alone: the rest of the width is what the layout can spare.
    const QSize whole = QLabel::minimumSizeHint();
    const int chrome = whole.width() - fontMetrics().horizontalAdvance(text());
    return QSize(qMax(0, chrome) + fontMetrics().horizontalAdvance(QChar(0x2026)), whole.height());
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFrame(&p);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&p, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                          shownText(), foregroundRole());
}

bool ElidedLabel::event(QEvent* e)
{
    // A tooltip set explicitly takes over; the whole-text tip applies only when none is set, and
    // it is hidden when nothing is cut.
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString shown = shownText();
        if (shown != text())
            ShowPlainTip(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(e);
}
