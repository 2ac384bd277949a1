#include "warehouse/MenuRiepilogo.h"

TfrmMenuRiepilogo* frmMenuRiepilogo = nullptr;

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmMenuRiepilogo"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Inventario Merce"));
    resize(1016, 713);
}
