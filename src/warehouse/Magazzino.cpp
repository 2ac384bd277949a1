#include "warehouse/Magazzino.h"

TfrmMagazzino* frmMagazzino = nullptr;

TfrmMagazzino::TfrmMagazzino(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmMagazzino"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Magazzino Autoricambi"));
    resize(1016, 713);
}
