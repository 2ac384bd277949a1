#include "customers/Clienti.h"

TfrmClienti* frmClienti = nullptr;

TfrmClienti::TfrmClienti(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Anagrafica Clienti"));
    resize(1016, 713);
}
