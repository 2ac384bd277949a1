/*
 * Paints the program's pictures with QPainter. Each public function fills a transparent pixmap of
 * the requested size, paints on it with antialiasing and returns it, with most lengths taken as
 * fractions of that size so one drawing serves any size. Private helpers supply the canvas, a
 * gradient rounded background, a centred icon square and small shapes; tile combines them per Tile
 * kind. logo is also drawn inside makerBanner and titleStrip, and MakeTitleBanner puts a
 * titleStrip into a fixed-size label.
 */
#include "common/ui/Pictures.h"
#include "common/ui/Widgets.h"
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace ShellPictures {
namespace {
const QColor kNavy(0x1F, 0x3A, 0x5F);
const QColor kCrimson(0xDC, 0x14, 0x3C);

// The fill matters: a new QPixmap's contents are undefined, and every picture leaves areas
// unpainted, such as the corners around round shapes.
QPixmap canvas(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

// The rect is inset by half a pixel and made one pixel smaller, so the one-pixel outline falls on
// whole pixels and stays inside the pixmap; for a width of 100 it runs from 0.5 to 99.5. The
// gradient spans the full height, and the outline is a darker shade of the bottom colour.
void roundedBackground(QPainter& p, QSize size, QColor top, QColor bottom, qreal radius)
{
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), radius, radius);
    p.fillPath(path, g);
    p.setPen(QPen(bottom.darker(140), 1));
    p.drawPath(path);
}

// A square drawing area of side s centred in the picture, slightly above the middle.
QRectF iconBox(QSize size)
{
    // s is 72% of the shorter side: for a 120×80 tile, s is 57.6 and the box's top left corner is
    // at (31.2, 11.2).
    const qreal s = qMin(size.width(), size.height()) * 0.72;
    return QRectF((size.width() - s) / 2, (size.height() - s) / 2, s, s);
}

// A disc of radius r with a hub of 0.45 r in a much darker shade of the ink; the painter keeps
// that brush and no pen afterwards.
void wheel(QPainter& p, QPointF c, qreal r, QColor ink)
{
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r, r);
    p.setBrush(ink.darker(250));
    p.drawEllipse(c, r * 0.45, r * 0.45);
}

// The closed polygon through points given as fractions of the box's width and height.
QPainterPath polygon(QRectF b, std::initializer_list<std::pair<qreal, qreal>> points)
{
    QPainterPath path;
    for (const auto& [x, y] : points) {
        const QPointF at(b.left() + x * b.width(), b.top() + y * b.height());
        // The first point starts the subpath, later points extend it, and closeSubpath joins the
        // last back to the first. With b at (10, 20) sized 100×50, the point (0.5, 0.2) lands at
        // (60, 30).
        if (path.elementCount() == 0) path.moveTo(at);
        else path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// The body polygon's bottom edge is at 68% of the height, and the wheels of radius 0.10 w are
// centred at 70%, so they overlap it. The window is one polygon, split into two panes by the
// vertical line at 53.5% of the width.
void drawCar(QPainter& p, QRectF b, QColor ink)
{
    const qreal w = b.width(), h = b.height();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(polygon(b, {{0.02, 0.68}, {0.04, 0.50}, {0.22, 0.45}, {0.36, 0.28}, {0.70, 0.28}, {0.84, 0.45},
                           {0.97, 0.50}, {0.98, 0.68}}));
    p.setBrush(QColor(0xBF, 0xD8, 0xEF));
    p.drawPath(polygon(b, {{0.30, 0.45}, {0.39, 0.33}, {0.68, 0.33}, {0.77, 0.45}}));
    p.setPen(QPen(ink, w * 0.02));
    p.drawLine(QPointF(b.left() + 0.535 * w, b.top() + 0.33 * h), QPointF(b.left() + 0.535 * w, b.top() + 0.45 * h));
    wheel(p, QPointF(b.left() + 0.24 * w, b.top() + 0.70 * h), 0.10 * w, ink);
    wheel(p, QPointF(b.left() + 0.78 * w, b.top() + 0.70 * h), 0.10 * w, ink);
}

// The body starts 1.25 r below the head's centre, leaving a gap of a quarter radius under the
// head; it is 3.8 r wide and 2.6 r tall.
void drawPerson(QPainter& p, QPointF headCentre, qreal r, QColor ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(headCentre, r, r);
    QPainterPath body;
    body.addRoundedRect(QRectF(headCentre.x() - 1.9 * r, headCentre.y() + 1.25 * r, 3.8 * r, 2.6 * r), r, r);
    p.drawPath(body);
}

// Both axes are scaled by the width, so the figures keep their proportions in any box. The
// smaller, darker figure is drawn first, so the front one overlaps it: their bodies share the span
// from 0.39 w to 0.54 w.
void drawCustomers(QPainter& p, QRectF b, QColor ink)
{
    const qreal w = b.width();
    drawPerson(p, QPointF(b.left() + 0.33 * w, b.top() + 0.30 * w), 0.11 * w, ink.darker(115));
    drawPerson(p, QPointF(b.left() + 0.62 * w, b.top() + 0.36 * w), 0.12 * w, ink);
}

// Unlike the rest of the shape, the cargo box's corner radius of 3 is in pixels and does not scale
// with the box.
void drawTruck(QPainter& p, QRectF b, QColor ink)
{
    const qreal w = b.width(), h = b.height();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(b.left() + 0.02 * w, b.top() + 0.22 * h, 0.58 * w, 0.44 * h), 3, 3);
    p.drawPath(polygon(b, {{0.63, 0.66}, {0.63, 0.36}, {0.84, 0.36}, {0.97, 0.52}, {0.97, 0.66}}));
    p.setBrush(QColor(0xBF, 0xD8, 0xEF));
    p.drawPath(polygon(b, {{0.70, 0.41}, {0.82, 0.41}, {0.91, 0.52}, {0.70, 0.52}}));
    wheel(p, QPointF(b.left() + 0.20 * w, b.top() + 0.70 * h), 0.09 * w, ink);
    wheel(p, QPointF(b.left() + 0.80 * w, b.top() + 0.70 * h), 0.09 * w, ink);
}

// Every offset uses the width, so the boxes stay square even in a box that is not. The top box
// spans 0.24 w to 0.58 w down and rests exactly on the lower two, which start at 0.58 w.
void drawBoxes(QPainter& p, QRectF b, QColor ink)
{
    const qreal w = b.width();
    const qreal s = 0.34 * w;
    auto box = [&](qreal x, qreal y) {
        QRectF r(b.left() + x * w, b.top() + y * w, s, s);
        p.setPen(QPen(ink.darker(160), 2));
        p.setBrush(ink);
        p.drawRect(r);
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.top() + s * 0.3));
    };
    box(0.12, 0.58);
    box(0.52, 0.58);
    box(0.32, 0.24);
}

// The board is 0.84 w tall and starts 0.10 w down, so the white sheet, inset by 0.10 w at the top
// and 0.05 w at the bottom, runs from 0.20 w to 0.89 w.
void drawClipboard(QPainter& p, QRectF b, QColor ink)
{
    const qreal w = b.width();
    QRectF board(b.left() + 0.20 * w, b.top() + 0.10 * w, 0.60 * w, 0.84 * w);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(board, 6, 6);
    p.setBrush(Qt::white);
    p.drawRect(board.adjusted(0.06 * w, 0.10 * w, -0.06 * w, -0.05 * w));
    p.setBrush(ink.darker(150));
    p.drawRoundedRect(QRectF(b.left() + 0.38 * w, b.top() + 0.05 * w, 0.24 * w, 0.10 * w), 3, 3);
    // Rows are 0.14 w apart from 0.32 w down, so the fourth sits at 0.74 w, inside the sheet. Each
    // row is a tick drawn as two strokes, followed by a line.
    for (int i = 0; i < 4; ++i) {
        const qreal y = b.top() + (0.32 + 0.14 * i) * w;
        p.setPen(QPen(kCrimson, 0.03 * w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(b.left() + 0.31 * w, y), QPointF(b.left() + 0.35 * w, y + 0.03 * w));
        p.drawLine(QPointF(b.left() + 0.35 * w, y + 0.03 * w), QPointF(b.left() + 0.41 * w, y - 0.04 * w));
        p.setPen(QPen(kNavy, 0.025 * w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(b.left() + 0.46 * w, y), QPointF(b.left() + 0.68 * w, y));
    }
}

void drawCalendar(QPainter& p, QRectF b, QColor ink)
{
    const qreal w = b.width();
    QRectF page(b.left() + 0.10 * w, b.top() + 0.14 * w, 0.70 * w, 0.70 * w);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, 5, 5);
    p.setBrush(kCrimson);
    p.drawRoundedRect(QRectF(page.left(), page.top(), page.width(), 0.16 * w), 5, 5);
    p.setBrush(ink.darker(130));
    // Cells are 0.10 w wide at steps of 0.16 w. The fourth column ends 0.64 w from the page's left
    // edge and the third row 0.60 w below its top, both within the 0.70 w page.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            p.drawRect(QRectF(page.left() + (0.06 + 0.16 * c) * w, page.top() + (0.24 + 0.14 * r) * w, 0.10 * w, 0.08 * w));
    // A small clock over the corner.
    const QPointF cc(b.left() + 0.76 * w, b.top() + 0.76 * w);
    // The clock's radius of 0.17 w around 0.76 w reaches 0.93 w, past the page; the white pen set
    // for the hands also outlines the disc.
    p.setBrush(ink);
    p.setPen(QPen(Qt::white, 0.03 * w));
    p.drawEllipse(cc, 0.17 * w, 0.17 * w);
    p.drawLine(cc, cc + QPointF(0, -0.11 * w));
    p.drawLine(cc, cc + QPointF(0.08 * w, 0));
}

// The fallback after the switch is reached only for a value outside the listed enumerators, such
// as one cast from an integer.
QColor tileColour(Tile kind)
{
    switch (kind) {
    case Tile::Automezzi: return QColor(0x2E, 0x6D, 0xA4);
    case Tile::Clienti: return QColor(0x3C, 0x8D, 0x5A);
    case Tile::Fornitori: return QColor(0xB8, 0x6B, 0x1E);
    case Tile::Magazzino: return QColor(0x7A, 0x4E, 0x9C);
    case Tile::Inventario: return QColor(0x4F, 0x7F, 0x8F);
    case Tile::Scadenzario: return QColor(0xA8, 0x32, 0x3E);
    }
    return kNavy;
}
}  // namespace

QPixmap tile(Tile kind, QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = tileColour(kind);
    // The background fades from a lighter tint of the tile's colour at the top to the colour
    // itself at the bottom, with corners of 12 px.
    roundedBackground(p, size, c.lighter(150), c, 12);
    const QRectF b = iconBox(size);
    const QColor ink = Qt::white;
    switch (kind) {
    // The car and the truck are wide shapes, so their box grows by a quarter of its width on each
    // side while keeping its height. A 57.6-wide box becomes 86.4 wide, and its left edge moves
    // 14.4 to the left.
    case Tile::Automezzi: drawCar(p, b.adjusted(-b.width() * 0.25, 0, b.width() * 0.25, 0), ink); break;
    case Tile::Clienti: drawCustomers(p, b, ink); break;
    case Tile::Fornitori: drawTruck(p, b.adjusted(-b.width() * 0.25, 0, b.width() * 0.25, 0), ink); break;
    case Tile::Magazzino: drawBoxes(p, b, QColor(0xE8, 0xC2, 0x8A)); break;
    case Tile::Inventario: drawClipboard(p, b, QColor(0x8B, 0x5A, 0x2B)); break;
    case Tile::Scadenzario: drawCalendar(p, b, kNavy); break;
    }
    return pm;
}

QPixmap caption(const QString& text, QSize size, int pixelSize)
{
    return MakePicture(text, size, kNavy, Qt::white, pixelSize);
}

QPixmap banner(const QString& title, const QString& subtitle, QSize size, bool dark)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (dark) roundedBackground(p, size, kNavy.lighter(140), kNavy, 8);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // The title font is 55% of the height when the title is alone and 42% when it shares the space
    // with a subtitle, never below 10 px; a height of 40 gives 22 px or 16 px.
    f.setPixelSize(qMax(10, int(size.height() * (subtitle.isEmpty() ? 0.55 : 0.42))));
    p.setFont(f);
    p.setPen(dark ? Qt::white : kNavy);
    // With no subtitle the title takes the whole height. With no title it takes none, so the
    // subtitle is centred over the full height. Otherwise the title takes the top 60%, 24 of 40
    // px, and the subtitle the rest.
    const int titleHeight = subtitle.isEmpty() ? size.height() : title.isEmpty() ? 0 : size.height() * 6 / 10;
    p.drawText(QRect(0, 0, size.width(), titleHeight), Qt::AlignCenter, title);
    if (!subtitle.isEmpty()) {
        QFont s(QStringLiteral("Verdana"));
        s.setItalic(true);
        s.setPixelSize(qMax(8, int(size.height() * (title.isEmpty() ? 0.40 : 0.22))));
        p.setFont(s);
        p.setPen(dark ? QColor(0xFF, 0xD7, 0x00) : kCrimson);
        p.drawText(QRect(0, titleHeight, size.width(), size.height() - titleHeight), Qt::AlignCenter, subtitle);
    }
    return pm;
}

QPixmap logo(QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in a square of side s, the shorter side, centred in the pixmap, so a non-square size
    // leaves transparent margins.
    const qreal s = qMin(size.width(), size.height());
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // Tyre and rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(c, s * 0.46, s * 0.46);
    QRadialGradient rim(c, s * 0.30);
    rim.setColorAt(0, QColor(0xF0, 0xF0, 0xF0));
    rim.setColorAt(1, QColor(0x90, 0x98, 0xA0));
    p.setBrush(rim);
    p.drawEllipse(c, s * 0.30, s * 0.30);
    p.setBrush(QColor(0x50, 0x50, 0x50));
    // Five holes at 72° steps, starting straight up, 0.17 s from the centre; the y term is negated
    // because screen y grows downward.
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(90.0 + 72.0 * i);
        p.drawEllipse(c + QPointF(qCos(a), -qSin(a)) * s * 0.17, s * 0.05, s * 0.05);
    }
    p.setBrush(kCrimson);
    p.drawEllipse(c, s * 0.07, s * 0.07);
    // Wrench across the wheel.
    p.translate(c);
    // After the translate and rotate, coordinates are relative to the centre along the tilted
    // wrench: the handle runs from -0.48 s to 0.32 s, and the head is centred at 0.36 s.
    p.rotate(-40);
    p.setBrush(QColor(0xC0, 0x1B, 0x2E));
    p.drawRoundedRect(QRectF(-s * 0.48, -s * 0.05, s * 0.80, s * 0.10), s * 0.04, s * 0.04);
    QPainterPath head;
    head.addEllipse(QPointF(s * 0.36, 0), s * 0.13, s * 0.13);
    QPainterPath jaw;
    jaw.addRect(QRectF(s * 0.38, -s * 0.05, s * 0.14, s * 0.10));
    // Subtracting the rectangle from the head's disc opens a jaw at its outer end, starting at
    // 0.38 s, just past the head's centre.
    p.drawPath(head.subtracted(jaw));
    return pm;
}

QPixmap padlock(QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    p.setPen(QPen(QColor(0x90, 0x90, 0x98), w * 0.10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The shackle is the upper half of an ellipse centred at 38% of the height; angles are in
    // sixteenths of a degree. The two short lines carry its ends down to 48%, below the top of the
    // body at 45%, so no gap shows.
    p.drawArc(QRectF(w * 0.22, h * 0.08, w * 0.56, h * 0.60), 0, 180 * 16);
    p.drawLine(QPointF(w * 0.22, h * 0.38), QPointF(w * 0.22, h * 0.48));
    p.drawLine(QPointF(w * 0.78, h * 0.38), QPointF(w * 0.78, h * 0.48));
    QLinearGradient g(0, h * 0.45, 0, h);
    g.setColorAt(0, QColor(0xFF, 0xD7, 0x40));
    g.setColorAt(1, QColor(0xC8, 0x8A, 0x10));
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x00), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(w * 0.10, h * 0.45, w * 0.80, h * 0.52), w * 0.08, w * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x30, 0x10));
    p.drawEllipse(QPointF(w * 0.5, h * 0.64), w * 0.07, w * 0.07);
    p.drawRect(QRectF(w * 0.47, h * 0.66, w * 0.06, h * 0.16));
    return pm;
}

QPixmap key(QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(size.width(), size.height());
    p.translate(size.width() / 2.0, size.height() / 2.0);
    // Everything is drawn around the pixmap's centre, turned 35° counter-clockwise.
    p.rotate(-35);
    QPainterPath k;
    k.addEllipse(QPointF(-s * 0.28, 0), s * 0.20, s * 0.20);
    k.addRect(QRectF(-s * 0.10, -s * 0.05, s * 0.58, s * 0.10));
    k.addRect(QRectF(s * 0.30, s * 0.04, s * 0.06, s * 0.12));
    k.addRect(QRectF(s * 0.40, s * 0.04, s * 0.06, s * 0.16));
    QPainterPath hole;
    hole.addEllipse(QPointF(-s * 0.33, 0), s * 0.07, s * 0.07);
    QLinearGradient g(-s / 2, -s / 2, s / 2, s / 2);
    g.setColorAt(0, QColor(0xFF, 0xE0, 0x70));
    g.setColorAt(1, QColor(0xB8, 0x80, 0x10));
    p.setPen(QPen(QColor(0x80, 0x58, 0x00), 1.2));
    p.setBrush(g);
    // simplified merges the overlapping bow, shaft and teeth into one outline, so the pen draws no
    // seams inside it; then the hole is cut out of the bow.
    p.drawPath(k.simplified().subtracted(hole));
    return pm;
}

QPixmap mechanic(QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    const QColor overall(0x2E, 0x5E, 0x9E);
    // Body in overalls, cap and a spanner in hand.
    p.setPen(Qt::NoPen);
    p.setBrush(overall);
    p.drawRoundedRect(QRectF(w * 0.22, h * 0.42, w * 0.56, h * 0.56), w * 0.12, w * 0.12);
    p.setBrush(QColor(0xF1, 0xC2, 0x9A));
    p.drawEllipse(QPointF(w * 0.5, h * 0.28), w * 0.17, w * 0.17);
    p.setBrush(kCrimson);
    // The cap is the upper half of an ellipse, and the thin rectangle running right from the
    // centre forms its peak.
    p.drawChord(QRectF(w * 0.32, h * 0.08, w * 0.36, h * 0.26), 0, 180 * 16);
    p.drawRect(QRectF(w * 0.50, h * 0.19, w * 0.24, h * 0.03));
    p.setBrush(overall.lighter(130));
    p.drawRect(QRectF(w * 0.36, h * 0.50, w * 0.28, h * 0.18));
    p.setPen(QPen(QColor(0xA0, 0xA8, 0xB0), w * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.78, h * 0.62), QPointF(w * 0.95, h * 0.38));
    p.setPen(QPen(QColor(0xA0, 0xA8, 0xB0), w * 0.03));
    p.setBrush(Qt::NoBrush);
    // The spanner's head is a 250° arc starting at 200°, centred near the upper end of the handle
    // stroke, with the gap left open as the jaw.
    p.drawArc(QRectF(w * 0.89, h * 0.28, w * 0.10, h * 0.10), 200 * 16, 250 * 16);
    return pm;
}

// The circle is inset by one pixel, so its 2 px outline is not cut at the pixmap's edges. The
// gradient's bright centre sits up and to the left, and the bold text is a third of the height, at
// least 8 px.
QPixmap badge(const QString& text, QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(size.width() * 0.4, size.height() * 0.35, qMax(size.width(), size.height()) * 0.7);
    g.setColorAt(0, QColor(0xFF, 0x6B, 0x6B));
    g.setColorAt(1, kCrimson.darker(120));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, size.width() - 2, size.height() - 2));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(qMax(8, size.height() / 3));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return pm;
}

QPixmap globe(QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    QRadialGradient g(r.center() - QPointF(r.width() * 0.15, r.height() * 0.15), r.width() * 0.7);
    g.setColorAt(0, QColor(0x8F, 0xC8, 0xFF));
    g.setColorAt(1, QColor(0x1A, 0x5E, 0xB0));
    p.setPen(QPen(QColor(0x10, 0x40, 0x80), 1));
    p.setBrush(g);
    p.drawEllipse(r);
    p.setPen(QPen(QColor(255, 255, 255, 180), 1));
    p.setBrush(Qt::NoBrush);
    // The narrowed ellipse is a pair of meridians, and the straight lines are the central
    // meridian, the equator and two parallels at 28% and 72% of the height. They are drawn in
    // white with alpha 180, so the gradient shows through.
    p.drawEllipse(r.adjusted(r.width() * 0.28, 0, -r.width() * 0.28, 0));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.drawLine(QPointF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.28),
               QPointF(r.right() - r.width() * 0.1, r.top() + r.height() * 0.28));
    p.drawLine(QPointF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.72),
               QPointF(r.right() - r.width() * 0.1, r.top() + r.height() * 0.72));
    return pm;
}

// The sheet's top right corner is cut off by a diagonal from 65% to 85% of the width.
QPixmap pdf(QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QPainterPath sheet;
    sheet.moveTo(w * 0.15, h * 0.04);
    sheet.lineTo(w * 0.65, h * 0.04);
    sheet.lineTo(w * 0.85, h * 0.24);
    sheet.lineTo(w * 0.85, h * 0.96);
    sheet.lineTo(w * 0.15, h * 0.96);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x10, 0x10));
    // The band runs from 5% to 95% of the width, past the sheet's 15% to 85% on both sides; the
    // text fills the same rect.
    p.drawRect(QRectF(w * 0.05, h * 0.50, w * 0.90, h * 0.30));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(qMax(6, int(h * 0.26)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(w * 0.05, h * 0.50, w * 0.90, h * 0.30), Qt::AlignCenter, QStringLiteral("PDF"));
    return pm;
}

QPixmap help(QSize size)
{
    return badge(QStringLiteral("?"), size);
}

// The letter is two thirds of the height, at least 6 px, and is drawn with the same pen as the
// circle's outline, since the pen is not changed after it.
QPixmap copyright(QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kNavy, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1, 1, size.width() - 2, size.height() - 2));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(qMax(6, size.height() * 2 / 3));
    p.setFont(f);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("i"));
    return pm;
}

QPixmap exitSign(QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(kCrimson);
    p.drawEllipse(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setPen(QPen(Qt::white, qMax(1.5, w * 0.11), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A 300° arc starting at 120° leaves a 60° gap centred on straight up, where the vertical
    // stroke from 20% to 50% of the height passes. Both strokes are at least 1.5 px wide.
    p.drawArc(QRectF(w * 0.25, h * 0.27, w * 0.50, h * 0.50), 120 * 16, 300 * 16);
    p.drawLine(QPointF(w * 0.5, h * 0.20), QPointF(w * 0.5, h * 0.50));
    return pm;
}

QPixmap siteBanner(const QString& address, QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The horizontal gradient is transparent at both ends, so the band fades out at the sides. The
    // address is appended to a fixed prefix and centred in a font 60% of the height.
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(255, 255, 255, 0));
    g.setColorAt(0.5, QColor(0xDC, 0xE8, 0xF4));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(QPoint(0, 0), size), g);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(qMax(8, size.height() * 6 / 10));
    p.setFont(f);
    p.setPen(QColor(0x00, 0x00, 0x8B));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter,
               QStringLiteral("Visita il sito ") + address);
    return pm;
}

QPixmap makerBanner(QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x24, 0x3B, 0x55));
    g.setColorAt(1, QColor(0x0E, 0x1A, 0x28));
    p.fillRect(QRect(QPoint(0, 0), size), g);
    // The logo is 45% of the height, placed a tenth down, and the title row starts a thirtieth of
    // the height below it. For a height of 300, the logo is 135 px at y 30, the title row is at
    // 175 and 42 px tall, the subtitle is at 217, and the footer is at 264.
    const int s = size.height() * 45 / 100;
    p.drawPixmap(size.width() / 2 - s / 2, size.height() / 10, logo(QSize(s, s)));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(size.height() / 8);
    p.setFont(f);
    p.setPen(Qt::white);
    const int y = size.height() / 10 + s + size.height() / 30;
    p.drawText(QRect(0, y, size.width(), size.height() / 7), Qt::AlignCenter, QStringLiteral("Tarvelio 2.0"));
    QFont sub(QStringLiteral("Verdana"));
    sub.setPixelSize(size.height() / 24);
    p.setFont(sub);
    p.setPen(QColor(0xFF, 0xD7, 0x00));
    p.drawText(QRect(0, y + size.height() / 7, size.width(), size.height() / 12), Qt::AlignCenter,
               QStringLiteral("Gestione officina: magazzino, clienti, fornitori, automezzi e scadenze"));
    p.setPen(QColor(0xC0, 0xC8, 0xD0));
    p.drawText(QRect(0, size.height() * 88 / 100, size.width(), size.height() / 10), Qt::AlignCenter,
               QStringLiteral("Drellan - Tutti i diritti riservati"));
    return pm;
}
QPixmap titleStrip(const QString& title, QSize size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    roundedBackground(p, size, kNavy.lighter(150), kNavy, 6);
    const int h = size.height();
    // The logo is a square 8 px shorter than the strip, 4 px from the top and 6 px from the left,
    // and the title starts 12 px right of it. For a height of 40, the logo is 32 px and the title
    // starts at x 50.
    const int side = h - 8;
    p.drawPixmap(6, 4, logo(QSize(side, side)));
    // A crimson rule under the title.
    const int left = side + 18;
    p.setPen(QPen(kCrimson, 2));
    // The rule lies 9 px above the bottom, just under the title's rect, which ends 10 px above it.
    p.drawLine(QPointF(left, h - 9), QPointF(size.width() - 14, h - 9));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // Starts at 45% of the height, at least 10 px, then shrinks one pixel at a time until the
    // title fits between left and 14 px from the right edge, stopping at 8 px even if it still
    // does not fit.
    int px = qMax(10, int(h * 0.45));
    f.setPixelSize(px);
    while (px > 8 && QFontMetrics(f).horizontalAdvance(title) > size.width() - left - 14) f.setPixelSize(--px);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(left, 0, size.width() - left - 14, h - 10), Qt::AlignLeft | Qt::AlignVCenter, title);
    return pm;
}

}  // namespace ShellPictures

QLabel* MakeTitleBanner(QWidget* parent, const QString& title)
{
    // The label is fixed to the same size as the pixmap drawn for it, so layouts cannot stretch or
    // squeeze the strip.
    auto* banner = make<QLabel>(parent, "imgLogo");
    banner->setPixmap(ShellPictures::titleStrip(title, kTitleBannerSize));
    banner->setFixedSize(kTitleBannerSize);
    return banner;
}
