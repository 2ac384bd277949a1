#include "fleet/Flotta.h"
#include "common/ui/CardRegistry.h"
#include "fleet/TrovaFlotta.h"

TfrmFlotta* frmFlotta = nullptr;

TfrmFlotta::TfrmFlotta(QWidget* parent) : StandingWindow(parent)
{
    setObjectName(QStringLiteral("frmFlotta"));
    setWindowTitle(QStringLiteral(" Tarvelio 2.0 - Parco Automezzi"));
    resize(1016, 713);
}

void RegisterFleetWindows()
{
    RegisterPicker(QStringLiteral("TrovaFlotta"), OpenVehicleSearch);
}
