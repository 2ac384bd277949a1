#include "ListLines.h"
#include "PdfRead.h"
#include "StandInCard.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/CardWindow.h"
#include "common/ui/LineList.h"
#include "common/ui/Modal.h"
#include "fleet/Disponibili.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>

namespace {
using Card = std::map<QString, QString>;

// The vehicle line written out from its columns: 30, "  Targa: ", 12, "  ", 25, "  Tel. ", 15, "  ",
// then the notes.
QString Line(const QString& marcaModello, const QString& targa, const QString& conducente, const QString& recapito,
             const QString& note)
{
    // The frame before the notes is 30+9+12+2+25+7+15+2 = 102 characters. Brand and model share
    // the first column, for example "Fiat Punto".
    return Padded(marcaModello, 30) + "  Targa: " + Padded(targa, 12) + "  " + Padded(conducente, 25) + "  Tel. " +
           Padded(recapito, 15) + "  " + note;
}

class FleetLists : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        RegisterFleetWindows();
        host = std::make_unique<QWidget>();
        fleet = std::make_unique<StandInCard>("flotta", VehicleArchive());
    }
    void TearDown() override
    {
        fleet.reset();
        host.reset();
        ProgramFixture::TearDown();
    }

    static int addCard(const Card& values)
    {
        CardRecord r(AutomezzoLayout());
        for (const auto& [f, v] : values) r.setValue(f, v);
        // Same as for customers, but the record has the vehicle layout and goes into
        // Flotta_Automezzi.pro.
        return CardArchive("Flotta_Automezzi.pro", AutomezzoLayout()).append(r);
    }

    // Opens the vehicle search through its picker registration and acts on it while it is up.
    void withSearch(const QString& mode, const std::function<void(TfrmTrovaFlotta*)>& act)
    {
        // The handler runs when the picker shows its dialog. It checks that the dialog is a
        // TfrmTrovaFlotta whose parent is host, then runs act. ran stays false, and the test
        // fails, if OpenPicker returns without showing the dialog.
        bool ran = false;
        setModalHandler([&](QDialog* d) {
            auto* s = qobject_cast<TfrmTrovaFlotta*>(d);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->parentWidget(), host.get());
            ran = true;
            act(s);
        });
        EXPECT_TRUE(OpenPicker("TrovaFlotta", host.get(), mode));
        EXPECT_TRUE(ran);
    }
    static void search(TfrmTrovaFlotta* s, const Card& criteria)
    {
        // keyClicks types key by key, so criteria go through the edits' own input handling, unlike
        // setText in the customer tests.
        for (const auto& [edit, text] : criteria) QTest::keyClicks(s->findChild<QLineEdit*>(edit), text);
        QTest::mouseClick(s->btnCerca, Qt::LeftButton);
    }
    // Searches everything in mode and picks the line at row.
    void pickAll(const QString& mode, int row)
    {
        // With no criteria every card is listed; row must exist, and the window must close after
        // the double-click.
        withSearch(mode, [&](TfrmTrovaFlotta* s) {
            search(s, {});
            ASSERT_GT(s->lstRecords->count(), row);
            DoubleClick(s->lstRecords, row);
            EXPECT_FALSE(s->isVisible());
        });
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<StandInCard> fleet;
};
}  // namespace

TEST_F(FleetLists, SearchListsTheMatchingCardsSortedInTheVehicleLine)
{
    addCard({{"Veicolo", "Autovettura"}, {"Marca", "Fiat"}, {"Modello", "Punto"}, {"Targa", "AB123CD"},
             {"Conducente", "Mario Rossi"}, {"Recapito", "333 1234567"}, {"Alimentazione", "Benzina"},
             {"Note", "tagliando ogni 15000 km, cinghia sostituita nel 2023 insieme alla pompa dell'acqua"}});
    addCard({{"Veicolo", "Autocarro"}, {"Marca", "FIAT"}, {"Modello", "Ducato"}, {"Targa", "XY987ZZ"},
             {"Alimentazione", "Diesel"}, {"Incidenti", "Urto posteriore"}});
    addCard({{"Veicolo", "Furgone"}, {"Marca", "Mercedes-Benz Veicoli Commerciali"}, {"Modello", "Sprinter 316"},
             {"Targa", "ab000aa"}, {"Conducente", "Autotrasporti Bianchi e Figli S.n.c."},
             {"Recapito", "0543 123456 int. 22"}});
    // A card with no brand still gets the joining blank, so its line starts " Senza marca" and
    // sorts first, before "FIAT Ducato", "Fiat Punto" and the Mercedes line.
    addCard({{"Modello", "Senza marca"}, {"Targa", "ZZ1"}});

    const QString punto = Line("Fiat Punto", "AB123CD", "Mario Rossi", "333 1234567",
                               "tagliando ogni 15000 km, cinghia sostituita nel 2023 insieme alla pompa dell'acqua");
    const QString ducato = Line("FIAT Ducato", "XY987ZZ", "", "", "");
    // Each column is cut at its width. Brand and model join into "Mercedes-Benz Veicoli
    // Commerciali Sprinter 316", of which 30 characters stay, so "316" is not in the line. The
    // driver keeps 25 characters and the phone 15, "0543 123456 int".
    const QString sprinter = Line("Mercedes-Benz Veicoli Commerci", "ab000aa", "Autotrasporti Bianchi e F",
                                  "0543 123456 int", "");
    const QString senzaMarca = Line(" Senza marca", "ZZ1", "", "", "");
    EXPECT_EQ(punto.left(102).size(), 102);
    // A card must match every criterion typed. "FIAT" matches both Fiat cards in any case, but
    // "ab" matches only AB123CD and ab000aa, which leaves the Punto alone. lblConta is "2" for two
    // criteria and "0" for none.
    struct Case {
        const char* what;
        Card criteria;
        QStringList expected;
        QString lblConta;
    } cases[] = {
        {"all criteria empty: every card, sorted", {}, {senzaMarca, ducato, punto, sprinter}, "0"},
        {"brand and plate in any case", {{"txtMarca", "FIAT"}, {"txtTarga", "ab"}}, {punto}, "2"},
        {"fuel and accidents", {{"txtAlimentazione", "diesel"}, {"txtIncidenti", "URTO"}}, {ducato}, "2"},
        {"the model is cut in the line but matched in full", {{"txtModello", "316"}}, {sprinter}, "1"},
        {"nothing found", {{"txtNote", "nessuno"}}, {}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        withSearch("flotta", [&](TfrmTrovaFlotta* s) {
            // Opened through OpenPicker with "flotta", the window shows that mode in lblMemory.
            EXPECT_EQ(s->windowTitle(), " Trova automezzi in archivio");
            EXPECT_EQ(s->lblMemory->text(), "flotta");
            search(s, c.criteria);
            EXPECT_EQ(Lines(s->lstRecords), c.expected);
            EXPECT_EQ(s->lblConta->text(), c.lblConta);
            EXPECT_EQ(s->lblTrovate->text(),
                      QString("Il presente riepilogo contiene %1 schede.").arg(c.expected.size()));
        });
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(FleetLists, ReturnWalksTheTenCriteriaInOrderAndBackToTheFirst)
{
    const QStringList chain = {"txtVeicolo", "txtAlimentazione", "txtMarca", "txtModello", "txtTarga", "txtTelaio",
                               "txtConducente", "txtCodFisc", "txtIncidenti", "txtNote", "txtVeicolo"};
    withSearch("flotta", [&](TfrmTrovaFlotta* s) {
        ASSERT_EQ(s->criteria().size(), 10u);
        EXPECT_EQ(s->focusWidget()->objectName(), "txtVeicolo");
        for (int i = 0; i + 1 < chain.size(); ++i) {
            auto* edit = s->findChild<QLineEdit*>(chain[i]);
            ASSERT_NE(edit, nullptr) << chain[i].toStdString();
            // criteria() holds the ten edits in Return order. Each txt edit also has a widget
            // named with "eff" in place of "txt", for example effTelaio for txtTelaio.
            EXPECT_EQ(s->criteria()[std::size_t(i)], edit);
            QString eff = chain[i];
            EXPECT_NE(s->findChild<QWidget*>(eff.replace("txt", "eff")), nullptr);
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(s->focusWidget()->objectName(), chain[i + 1]);
        }
    });
}

TEST_F(FleetLists, PickInFleetModeLoadsTheLaterOfTwoEqualLinesWithItsPosition)
{
    const Card same{{"Marca", "Fiat"}, {"Modello", "Panda"}, {"Targa", "AA111AA"}, {"Conducente", "Rossi"},
                    {"Recapito", "333"}, {"Note", "uguale"}};
    // The two Fiat cards give the same line, because colour, availability and files are not part
    // of it. The list shows two equal lines, and row 0 must load the later card.
    Card first = same, second = same;
    first["Colore"] = "Rosso";
    first["Disponibile"] = "Sì";
    second["Colore"] = "Blu";
    second["Disponibile"] = "No";
    second["File01"] = "/tmp/libretto.pdf";
    addCard(first);
    addCard({{"Marca", "Lancia"}});
    addCard(second);
    // The card's note is set first, so the test can see the load write over it.
    fleet->setText("Note", "in corso");

    withSearch("flotta", [&](TfrmTrovaFlotta* s) {
        search(s, {{"txtMarca", "fiat"}});
        ASSERT_EQ(s->lstRecords->count(), 2);
        DoubleClick(s->lstRecords, 0);
    });
    EXPECT_EQ(fleet->text("Colore"), "Blu");
    EXPECT_EQ(fleet->text("Note"), "uguale");
    EXPECT_EQ(fleet->text("File01"), "/tmp/libretto.pdf");
    // Disponibile "No" on the loaded card leaves the check box clear.
    EXPECT_FALSE(fleet->findChild<QCheckBox*>("Disponibile")->isChecked());
    // The position is the card's number in the archive; the Lancia card lies between the two
    // Fiats, so the later Fiat is card 3.
    EXPECT_EQ(fleet->position()->text(), "3");
}

TEST_F(FleetLists, PickInCustomerModeWritesTheSixVehicleValuesAndKeepsTheCustomerPosition)
{
    StandInCard customer("clienti", CustomerArchive());
    const QString brand45 = "Marca di quarantacinque caratteri esattamente";
    const QString model40 = "Modello lungo esattamente quaranta lett.";
    ASSERT_EQ(brand45.size(), 45);
    ASSERT_EQ(model40.size(), 40);
    // The customer's Marca gets Marca, a blank and Modello joined as they stand, so an empty part
    // leaves the blank at the edge: "" and "Punto" give " Punto". The joined 45+1+40 = 86
    // characters are cut to the first 50.
    struct Case {
        const char* what;
        QString marca, modello;
        QString shown;  // the customer's brand field
    } cases[] = {
        {"brand and model joined", "Fiat", "Punto", "Fiat Punto"},
        {"both empty give one blank", "", "", " "},
        {"only the model", "", "Punto", " Punto"},
        {"the joined text is cut by the field", brand45, model40, (brand45 + " " + model40).left(50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fleet archive is removed each round, so the single card added is row 0.
        QFile::remove(filePath("Flotta_Automezzi.pro"));
        addCard({{"Veicolo", "Autovettura"}, {"Marca", c.marca}, {"Modello", c.modello}, {"Colore", "Grigio"},
                 {"Immatricolazione", "01/02/2020"}, {"Alimentazione", "GPL"}, {"Targa", "AB123CD"},
                 {"Conducente", "Non scritto"}, {"CodiceFiscale", "RSSMRA80A01H501U"}, {"Note", "n"}});
        // Customer fields are reset each round, so every case must write over "prima" and keep
        // both the name and position 7.
        customer.setText("Cliente", "Mario Rossi");
        customer.setText("Marca", "prima");
        customer.position()->setText("7");
        pickAll("clienti", 0);
        EXPECT_EQ(customer.text("Veicolo"), "Autovettura");
        EXPECT_EQ(customer.text("Marca"), c.shown);
        EXPECT_EQ(customer.text("Colore"), "Grigio");
        EXPECT_EQ(customer.text("Immatricolazione"), "01/02/2020");
        EXPECT_EQ(customer.text("Alimentazione"), "GPL");
        EXPECT_EQ(customer.text("Targa"), "AB123CD");
        EXPECT_EQ(customer.text("Cliente"), "Mario Rossi");
        // Only Veicolo, Marca, Colore, Immatricolazione, Alimentazione and Targa are copied. The
        // vehicle's CodiceFiscale, Note and Conducente are not, so the customer keeps its own
        // values, here empty, and still reads Mario Rossi.
        EXPECT_EQ(customer.text("CodiceFiscale"), "");
        EXPECT_EQ(customer.text("Note"), "");
        EXPECT_EQ(customer.position()->text(), "7");
        EXPECT_EQ(fleet->position()->text(), "");
    }

    // The long brand reaches the customer archive as the first 50 characters of the joined text.
    customer.position()->clear();
    customer.card()->save();
    const QByteArray stored = readFile("Clienti.pro");
    ASSERT_EQ(stored.size(), 3122);
    const int marca = 896;  // offset of Marca in the customer record
    // The stored field is one length byte holding 50, followed by the text. The 45-character
    // brand, a blank and the first 4 characters of the model give 45+1+4 = 50.
    EXPECT_EQ(stored.mid(marca, 51), char(50) + (brand45 + " " + model40.left(4)).toLatin1());
}

TEST_F(FleetLists, PickInDeadlineModeWritesNineValuesAndNothingElse)
{
    StandInCard deadline("scadenzario", DeadlineArchive([] { return DeadlineArchivePath("2024"); }));
    addCard({{"Veicolo", "Autocarro"}, {"Marca", " Iveco "}, {"Modello", "Daily"}, {"Colore", "Bianco"},
             {"Alimentazione", "Diesel"}, {"Targa", "DD444EE"}, {"Conducente", "Trasporti Verdi"},
             {"CodiceFiscale", "01234567890"}, {"Recapito", "051 222333"}, {"Telaio", "ZCF123"},
             {"Note", "non scritta"}, {"Disponibile", "Sì"}});
    deadline.setText("Manutenzione", "Tagliando");
    deadline.setText("Note", "nota della scadenza");
    deadline.position()->setText("4");

    // Nine values reach the deadline card, with Marca " Iveco " stored as "Iveco". Telaio, Note
    // and Disponibile of the vehicle are not copied, and the deadline card keeps its Manutenzione,
    // Note and position 4.
    pickAll("scadenzario", 0);
    const std::pair<const char*, const char*> written[] = {
        {"Veicolo", "Autocarro"}, {"Marca", "Iveco"}, {"Modello", "Daily"},
        {"Colore", "Bianco"}, {"Alimentazione", "Diesel"}, {"Targa", "DD444EE"},
        {"Conducente", "Trasporti Verdi"}, {"CodiceFiscale", "01234567890"}, {"Recapito", "051 222333"}};
    for (const auto& [field, value] : written) EXPECT_EQ(deadline.text(field), value) << field;
    EXPECT_EQ(deadline.text("Manutenzione"), "Tagliando");
    EXPECT_EQ(deadline.text("Note"), "nota della scadenza");
    EXPECT_EQ(deadline.position()->text(), "4");
    EXPECT_EQ(fleet->text("Marca"), "");
}

TEST_F(FleetLists, AnUnknownModeWritesNothing)
{
    StandInCard customer("clienti", CustomerArchive());
    StandInCard deadline("scadenzario", DeadlineArchive([] { return DeadlineArchivePath("2024"); }));
    addCard({{"Veicolo", "Autovettura"}, {"Marca", "Fiat"}, {"Targa", "AB123CD"}});
    // Mode names are matched by case: "Flotta" and "Scadenzario" with capitals select neither the
    // vehicle nor the deadline mode, so no card gets a Veicolo or a position.
    for (const char* mode : {"Flotta", "Scadenzario", "", "altro"}) {
        SCOPED_TRACE(mode);
        pickAll(mode, 0);
    }
    for (StandInCard* card : {fleet.get(), &customer, &deadline}) {
        EXPECT_EQ(card->text("Veicolo"), "");
        EXPECT_EQ(card->position()->text(), "");
    }
}

TEST_F(FleetLists, VehiclesForSaleListOnlyFlaggedCardsAndLoadEveryCardWithTheChosenLine)
{
    addCard({{"Marca", "Fiat"}, {"Modello", "Uno"}, {"Targa", "A1"}, {"Disponibile", "Sì"}, {"Colore", "primo"}});
    addCard({{"Marca", "Fiat"}, {"Modello", "Uno"}, {"Targa", "A1"}, {"Disponibile", "No"}, {"Colore", "secondo"}});
    addCard({{"Marca", "Alfa"}, {"Modello", "147"}, {"Disponibile", "sì"}});
    addCard({{"Marca", "Lancia"}, {"Modello", "Y"}});
    addCard({{"Marca", "Bmw"}, {"Modello", "X1"}, {"Conducente", "Neri"}, {"Disponibile", "Sì"}, {"Note", "km 0"}});

    bool ran = false;
    // Only Disponibile exactly "Sì" is listed: lower-case "sì" on the Alfa, "No" and a missing
    // flag keep those cards out. The Bmw line sorts before the Fiat line.
    setModalHandler([&](QDialog* d) {
        auto* l = qobject_cast<TfrmDisponibili*>(d);
        ASSERT_NE(l, nullptr);
        ran = true;
        EXPECT_EQ(l->windowTitle(), " Riepilogo automezzi in vendita");
        EXPECT_EQ(l->lblTrovate, nullptr);
        EXPECT_EQ(Lines(l->lstRecords),
                  (QStringList{Line("Bmw X1", "", "Neri", "", "km 0"), Line("Fiat Uno", "A1", "", "", "")}));
        EXPECT_EQ(l->focusWidget(), l->txtTrova);
        // Row 1 is the "Fiat Uno" line. The load looks for that line among all cards, not only the
        // flagged ones, so two cards share it.
        DoubleClick(l->lstRecords, 1);
    });
    TfrmDisponibili w(host.get());
    runModal(&w);
    ASSERT_TRUE(ran);
    // The card not for sale with the same line comes later and stays on screen.
    EXPECT_EQ(fleet->text("Colore"), "secondo");
    EXPECT_EQ(fleet->position()->text(), "2");
    EXPECT_TRUE(messages.empty());
}

TEST_F(FleetLists, NoVehicleForSaleAnswersFindNextWithItsMessage)
{
    // With nothing for sale the list is empty, and find-next answers with the same single plain
    // message as the customer search.
    addCard({{"Marca", "Fiat"}, {"Disponibile", "No"}});
    setModalHandler([&](QDialog* d) {
        auto* l = static_cast<TfrmDisponibili*>(d);
        EXPECT_EQ(l->lstRecords->count(), 0);
        l->btnTrovaClick();
    });
    TfrmDisponibili w(host.get());
    runModal(&w);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
    EXPECT_EQ(messages[0].text, "Ricerca non applicabile: la lista non contiene nessuna voce.");
}

TEST_F(FleetLists, PrintsCarryTheirTitles)
{
    addCard({{"Marca", "Fiat"}, {"Modello", "Punto"}, {"Disponibile", "Sì"}, {"Note", "nota punto"}});
    const QString pdf = filePath("riepilogo.pdf");
    int printed = 0;
    setModalHandler([&](QDialog* d) {
        // One handler serves three dialogs. The search and the for-sale list each press Stampa,
        // which raises a print dialog; accepting it sends the output to the same PDF path. printed
        // counts print dialogs, so each window must print exactly once.
        if (auto* dialog = qobject_cast<QPrintDialog*>(d)) {
            QObject::connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), [&](QPrinter* p) {
                p->setOutputFormat(QPrinter::PdfFormat);
                p->setOutputFileName(pdf);
            });
            ++printed;
            dialog->accept();
        } else if (auto* s = qobject_cast<TfrmTrovaFlotta*>(d)) {
            search(s, {});
            QTest::mouseClick(s->btnStampa, Qt::LeftButton);
        } else if (auto* l = qobject_cast<TfrmDisponibili*>(d)) {
            QTest::mouseClick(l->btnStampa, Qt::LeftButton);
        }
    });
    OpenPicker("TrovaFlotta", host.get(), "flotta");
    ASSERT_EQ(printed, 1);
    QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("Riepilogo parco automezzi")) << qPrintable(text);
    EXPECT_TRUE(text.contains("nota punto")) << qPrintable(text);

    // The for-sale print writes over the same PDF, and its title differs from the search's
    // "Riepilogo parco automezzi".
    TfrmDisponibili w(host.get());
    runModal(&w);
    ASSERT_EQ(printed, 2);
    text = PdfText(pdf);
    EXPECT_TRUE(text.contains("Riepilogo automezzi in vendita")) << qPrintable(text);
    EXPECT_TRUE(text.contains("nota punto")) << qPrintable(text);
}
