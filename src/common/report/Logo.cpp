/*
 * Paints the program logo with QPainter into a new white RGB32 image. The picture is a rounded
 * teal tile with a dark-orange band along its lower part, a white car with teal windows and two
 * wheels, and a bold white word centred on the band. Every shape is given on a fixed 170 × 130
 * grid and scaled to the requested size, so any size gives the same picture, stretched if its
 * proportions differ.
 */
#include "common/report/Logo.h"
#include "common/report/ReportTemplate.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace report {

QImage LogoImage(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Separate x and y factors map the grid onto the image. For the PDF's 204 × 156 pixel logo
    // both factors are 1.2, so the tile's 162-unit width becomes about 194 pixels.
    p.scale(size.width() / 170.0, size.height() / 130.0);  // drawn on a 170 x 130 grid

    // Rounded tile in teal with a dark-orange band below.
    QPainterPath tile;
    tile.addRoundedRect(QRectF(4, 4, 162, 122), 18, 18);
    QLinearGradient g(0, 4, 0, 126);
    g.setColorAt(0, Teal().lighter(140));
    g.setColorAt(1, Teal().darker(130));
    p.fillPath(tile, g);
    p.save();
    // The clip keeps the band's square corners inside the tile's rounded ones; restore drops the
    // clip before the car is drawn.
    p.setClipPath(tile);
    p.fillRect(QRectF(4, 96, 162, 30), DarkOrange());
    p.restore();

    // A small car in white.
    p.save();
    p.translate(0, -6);
    QPainterPath car;
    car.moveTo(26, 78);
    car.lineTo(34, 60);
    car.cubicTo(40, 48, 54, 40, 72, 40);
    car.lineTo(100, 40);
    car.cubicTo(114, 40, 124, 50, 130, 60);
    car.lineTo(146, 64);
    car.cubicTo(152, 66, 154, 70, 154, 78);
    car.lineTo(154, 84);
    car.lineTo(26, 84);
    car.closeSubpath();
    p.fillPath(car, Qt::white);
    QPainterPath windows;
    windows.moveTo(48, 60);
    windows.cubicTo(54, 52, 62, 48, 74, 48);
    windows.lineTo(84, 48);
    windows.lineTo(84, 60);
    windows.closeSubpath();
    windows.moveTo(92, 48);
    windows.lineTo(100, 48);
    windows.cubicTo(110, 48, 116, 54, 120, 60);
    windows.lineTo(92, 60);
    windows.closeSubpath();
    p.fillPath(windows, Teal().darker(120));
    for (double x : {56.0, 124.0}) {
        p.setBrush(QColor(0x30, 0x30, 0x30));
        p.setPen(QPen(Qt::white, 4));
        p.drawEllipse(QPointF(x, 86), 13, 13);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x, 86), 4, 4);
    }
    p.restore();

    // The initial on the band.
    QFont f(QStringLiteral("Verdana"));
    f.setBold(true);
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(4, 100, 162, 24), Qt::AlignCenter, QStringLiteral("TARVELIO"));
    return img;
}

}  // namespace report
