/*
 * Drives the vehicle search from three real card windows: the vehicle card, the deadline card and
 * the customer card. Each fixture registers the fleet windows so the card can reach the search
 * through the registry. A modal handler then searches, picks the first line, and the test checks
 * which fields the pick writes. A later save must overwrite the loaded card, not append a new one.
 */
#include "CardWindowFixture.h"
#include "DeadlineWindowFixture.h"
#include "FleetWindowFixture.h"
#include "common/archive.h"
#include "common/ui/CardFrame.h"
#include "common/ui/LineList.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "customers/Clienti.h"
#include "deadlines/Scadenzario.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The vehicle search reached from the real card windows, through the picker and card registry.
namespace {
// Answers the search dialog: runs the search, selects row 0 and picks it by the double-click
// handler. Its asserts end only this function, not the calling test.
void PickFirstLine(QDialog* d)
{
    auto* s = qobject_cast<ListWindow*>(d);
    ASSERT_TRUE(s);
    QTest::mouseClick(s->btnCerca, Qt::LeftButton);
    ASSERT_GT(s->lstRecords->count(), 0);
    s->lstRecords->setCurrentRow(0);
    s->lstRecordsDblClick();
}

using FleetSearchFromTheVehicleCard = FleetWindowFixture;

class FleetSearchFromTheCustomerCard : public CardWindowFixture<TfrmClienti, &frmClienti> {
protected:
    void SetUp() override
    {
        CardWindowFixture::SetUp();
        // Without this registration the customer card has no vehicle search to open.
        RegisterFleetWindows();
    }
};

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
    // Card 1 fills fields the search list need not show (file, state, availability), so the checks
    // below prove that the pick loads the whole stored card.
    addCard({{"Veicolo", "Furgone"}, {"Marca", "Iveco"}, {"Modello", "Daily"}, {"Targa", "AA111BB"},
             {"Disponibile", "Sì"}, {"File02", "/tmp/foto.jpg"}, {"Stato", "Discreto"}});
    addCard({{"Veicolo", "Quad"}, {"Marca", "Polaris"}, {"Modello", "Sportsman"}, {"Targa", "ZZ999"}});
    setModalHandler([](QDialog* d) {
        auto* s = qobject_cast<TfrmTrovaFlotta*>(d);
        ASSERT_TRUE(s);
        // The brand is typed in lower case against the stored "Iveco".
        QTest::keyClicks(s->findChild<QLineEdit*>("txtMarca"), "iveco");
        PickFirstLine(d);
    });
    QTest::mouseClick(w->frame()->command("cmdTrova"), Qt::LeftButton);
    EXPECT_EQ(w->txtVeicolo->currentText(), "Furgone");
    EXPECT_EQ(w->txtStato->currentText(), "Discreto");
    EXPECT_TRUE(w->chkDisponibile->isChecked());
    EXPECT_EQ(w->lblFile02->text(), "/tmp/foto.jpg");
    // Position 1 marks the card as loaded from the archive, so the save below rewrites record 1.
    EXPECT_EQ(w->lblPosizione->text(), "1");

    w->txtNote->setText("tagliando fatto");
    w->cmdSalvaClick();
    // Record 1 takes the new note and keeps its file path, and record 2 is untouched.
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
    // Going to the first card of 2024 sets the position that the import must keep.
    w->cmdPrimoClick();
    setModalHandler(PickFirstLine);
    QTest::mouseClick(w->cmdImporta, Qt::LeftButton);

    const std::pair<QLineEdit*, const char*> written[] = {
        {w->txtVeicolo, "Autocarro"}, {w->txtMarca, "Iveco"}, {w->txtModello, "Daily"}, {w->txtColore, "Bianco"},
        {w->txtAlimentazione, "Diesel"}, {w->txtTarga, "DD444EE"}, {w->txtConducente, "Trasporti Verdi"}, {w->txtCodFisc, "01234567890"},
        {w->txtRecapito, "051 222333"}};
    for (const auto& [edit, value] : written) EXPECT_EQ(edit->text(), value) << edit->objectName().toStdString();
    EXPECT_EQ(w->lblPosizione->text(), "1");
    // The import shows no message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(FleetSearchFromTheVehicleCard, OwnerImportFromTheCustomerSearchKeepsTheVehicleCard)
{
    RegisterCustomerWindows();
    addCard({{"Veicolo", "Autovettura"}, {"Marca", "Fiat"}, {"Modello", "Panda"}, {"Targa", "AB123CD"},
             {"Conducente", "Vecchio proprietario"}, {"Note", "resta"}});
    CardRecord customer(ClienteLayout());
    for (const auto& [f, v] : {std::pair{"Cliente", "Mario Rossi"}, std::pair{"CodiceFiscale", "RSSMRA80A01H501U"},
                               std::pair{"Recapito", "333 1234567"}, std::pair{"Veicolo", "Moto"}})
        customer.setValue(f, v);
    CustomerArchive().archive().append(customer);

    w->cmdUltimoClick();
    setModalHandler([&](QDialog* d) {
        // The customer search opens as a child of the vehicle card, with lblMemory reading
        // "flotta".
        EXPECT_EQ(d->parentWidget(), w);
        EXPECT_EQ(d->findChild<QLabel*>("lblMemory")->text(), "flotta");
        PickFirstLine(d);
    });
    QTest::mouseClick(w->impAutomezzo, Qt::LeftButton);
    EXPECT_EQ(w->txtConducente->text(), "Mario Rossi");
    EXPECT_EQ(w->txtCodFisc->text(), "RSSMRA80A01H501U");
    EXPECT_EQ(w->txtRecapito->text(), "333 1234567");
    EXPECT_EQ(w->txtVeicolo->currentText(), "Autovettura");
    EXPECT_EQ(w->lblPosizione->text(), "1");

    w->cmdSalvaClick();
    // The save overwrites the single vehicle card instead of adding one.
    EXPECT_EQ(VehicleArchive().archive().count(), 1);
    EXPECT_EQ(card(1).value("Conducente"), "Mario Rossi");
    EXPECT_EQ(card(1).value("Note"), "resta");
}

TEST_F(FleetSearchFromTheCustomerCard, VehicleImportStoresTheFirstFiftyCharactersOfBrandAndModel)
{
    // 45 characters; the model has 40.
    const QString brand45 = "Marca di quarantacinque caratteri esattamente";
    const QString model40 = "Modello lungo esattamente quaranta lett.";
    CardRecord vehicle(AutomezzoLayout());
    for (const auto& [f, v] : {std::pair<const char*, QString>{"Veicolo", "Autovettura"}, {"Marca", brand45},
                               {"Modello", model40}, {"Targa", "AB123CD"}, {"Colore", "Blu"}})
        vehicle.setValue(f, v);
    VehicleArchive().archive().append(vehicle);

    w->findChild<QLineEdit*>("txtCliente")->setText("Mario Rossi");
    setModalHandler(PickFirstLine);
    QTest::mouseClick(w->impAutomezzo, Qt::LeftButton);
    EXPECT_EQ(w->findChild<QLineEdit*>("txtColore")->text(), "Blu");
    // The customer card was not loaded from the archive, so it has no position before saving.
    EXPECT_EQ(w->lblPosizione->text(), "");
    w->card()->save();
    const QByteArray stored = CustomerArchive().archive().read(1).bytes();
    const int marca = 896;  // offset of Marca in the customer record
    // The stored bytes are a count byte of 50 followed by 50 characters: the 45-character brand, a
    // blank, and the first 4 of the model (45+1+4).
    EXPECT_EQ(stored.mid(marca, 51), char(50) + (brand45 + " " + model40.left(4)).toLatin1());
}
