#include "FleetWindowFixture.h"
#include "common/archive.h"
#include "fleet/Flotta.h"
#include <QApplication>
#include <QTest>

void FleetWindowFixture::SetUp()
{
    ProgramFixture::SetUp();
    m_saved = frmFlotta;
    w = new TfrmFlotta;
    frmFlotta = w;
    RegisterFleetWindows();
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

void FleetWindowFixture::TearDown()
{
    frmFlotta = m_saved;
    delete w;
    w = nullptr;
    ProgramFixture::TearDown();
}

int FleetWindowFixture::addCard(const std::map<QString, QString>& values)
{
    CardRecord r(AutomezzoLayout());
    for (const auto& [f, v] : values) r.setValue(f, v);
    return VehicleArchive().archive().append(r);
}

CardRecord FleetWindowFixture::card(int number) { return VehicleArchive().archive().read(number); }
