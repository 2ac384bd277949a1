#pragma once
#include <QImage>
#include <QSize>

namespace report {
// The program's logo for the card sheet, drawn at the given size on a white ground.
QImage LogoImage(QSize size);
}
