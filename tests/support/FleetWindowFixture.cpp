/*
 * Extends the card-window fixture for the vehicle window, registering the fleet windows once it is
 * shown and appending or reading vehicle cards through VehicleArchive.
 */
#include "FleetWindowFixture.h"
#include "common/archive.h"

void FleetWindowFixture::SetUp()
{
    CardWindowFixture::SetUp();
    RegisterFleetWindows();
}

int FleetWindowFixture::addCard(const std::map<QString, QString>& values)
{
    CardRecord r(AutomezzoLayout());
    // Fields not named stay empty.
    for (const auto& [f, v] : values) r.setValue(f, v);
    return VehicleArchive().archive().append(r);
}

CardRecord FleetWindowFixture::card(int number) { return VehicleArchive().archive().read(number); }
