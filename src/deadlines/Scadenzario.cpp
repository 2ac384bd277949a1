#include "deadlines/Scadenzario.h"

TfrmScadenzario* frmScadenzario = nullptr;

TfrmScadenzario::TfrmScadenzario(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmScadenzario"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Scadenzario Manutenzioni"));
    resize(1016, 713);
}
