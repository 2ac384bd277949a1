#include "suppliers/Fornitori.h"

TfrmFornitori* frmFornitori = nullptr;

TfrmFornitori::TfrmFornitori(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmFornitori"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Anagrafica Fornitori"));
    resize(1016, 713);
}
