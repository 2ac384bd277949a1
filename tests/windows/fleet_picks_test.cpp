#include "DeadlineWindowFixture.h"
#include "FleetWindowFixture.h"
#include "common/archive.h"
#include "common/ui/CardFrame.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "deadlines/Scadenzario.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The vehicle search reached from the real card windows, through the picker and card registry.
namespace {
void PickFirstLine(QDialog* d)
{
    auto* s = qobject_cast<TfrmTrovaFlotta*>(d);
    ASSERT_TRUE(s);
    QTest::mouseClick(s->btnCerca, Qt::LeftButton);
    ASSERT_GT(s->lstRecords->count(), 0);
    s->lstRecords->setCurrentRow(0);
    s->lstRecordsDblClick();
}

using FleetSearchFromTheVehicleCard = FleetWindowFixture;

class FleetSearchFromTheDeadlineCard : public DeadlineWindowFixture {
protected:
    void SetUp() override
    {
        DeadlineWindowFixture::SetUp();
        RegisterFleetWindows();
    }
};
}  // namespace

TEST_F(FleetSearchFromTheVehicleCard, PickLoadsTheWholeCardSoThatSaveOverwritesIt)
{
    addCard({{"Veicolo", "Furgone"}, {"Marca", "Iveco"}, {"Modello", "Daily"}, {"Targa", "AA111BB"},
             {"Disponibile", "Sì"}, {"File02", "/tmp/foto.jpg"}, {"Stato", "Discreto"}});
    addCard({{"Veicolo", "Quad"}, {"Marca", "Polaris"}, {"Modello", "Sportsman"}, {"Targa", "ZZ999"}});
    setModalHandler([](QDialog* d) {
        auto* s = qobject_cast<TfrmTrovaFlotta*>(d);
        ASSERT_TRUE(s);
        QTest::keyClicks(s->findChild<QLineEdit*>("txtMarca"), "iveco");
        PickFirstLine(d);
    });
    QTest::mouseClick(w->frame()->command("cmdTrova"), Qt::LeftButton);
    EXPECT_EQ(w->txtVeicolo->currentText(), "Furgone");
    EXPECT_EQ(w->txtStato->currentText(), "Discreto");
    EXPECT_TRUE(w->chkDisponibile->isChecked());
    EXPECT_EQ(w->lblFile02->text(), "/tmp/foto.jpg");
    EXPECT_EQ(w->lblPosizione->text(), "1");

    w->txtNote->setText("tagliando fatto");
    w->cmdSalvaClick();
    EXPECT_EQ(card(1).value("Note"), "tagliando fatto");
    EXPECT_EQ(card(1).value("File02"), "/tmp/foto.jpg");
    EXPECT_EQ(card(2).value("Marca"), "Polaris");
}

TEST_F(FleetSearchFromTheDeadlineCard, ImportWritesTheVehicleAndItsOwnerAndKeepsThePosition)
{
    CardRecord vehicle(AutomezzoLayout());
    const std::pair<const char*, const char*> values[] = {
        {"Veicolo", "Autocarro"}, {"Marca", "Iveco"}, {"Modello", "Daily"}, {"Colore", "Bianco"},
        {"Alimentazione", "Diesel"}, {"Targa", "DD444EE"}, {"Conducente", "Trasporti Verdi"},
        {"CodiceFiscale", "01234567890"}, {"Recapito", "051 222333"}, {"Note", "non scritta"}};
    for (const auto& [f, v] : values) vehicle.setValue(f, v);
    VehicleArchive().archive().append(vehicle);

    addCard("2024", {{"Targa", "OLD"}, {"Giorno", "01"}, {"Manutenzione", "Tagliando"}});
    openYear("2024");
    w->cmdPrimoClick();
    setModalHandler(PickFirstLine);
    QTest::mouseClick(w->cmdImporta, Qt::LeftButton);

    const std::pair<QLineEdit*, const char*> written[] = {
        {w->txtVeicolo, "Autocarro"}, {w->txtMarca, "Iveco"}, {w->txtModello, "Daily"}, {w->txtColore, "Bianco"},
        {w->txtAlimentazione, "Diesel"}, {w->txtTarga, "DD444EE"}, {w->txtConducente, "Trasporti Verdi"}, {w->txtCodFisc, "01234567890"},
        {w->txtRecapito, "051 222333"}};
    for (const auto& [edit, value] : written) EXPECT_EQ(edit->text(), value) << edit->objectName().toStdString();
    EXPECT_EQ(w->lblPosizione->text(), "1");
    EXPECT_TRUE(messages.empty());
}
