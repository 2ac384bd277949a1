#include "PdfRead.h"
#include "StandInCard.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/ui/LineList.h"
#include "customers/Ricontatta.h"
#include "common/ui/Modal.h"
#include "customers/TrovaClienti.h"
#include <QPrintDialog>
#include <QPrinter>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {
using Card = std::map<QString, QString>;

// The customer line written out from its columns: 30, "  Tel. ", 20, "  ", 20, "  Targa: ", 10, "  ", the rest.
QString Line(const QString& cliente, const QString& recapito, const QString& marca, const QString& targa,
             const QString& rest)
{
    // Each column is padded with w blanks and then cut to w, so a short value ends in blanks and a
    // long one loses its tail: col("Rossi", 7) gives "Rossi  " and col("Bartolomeo", 4) gives
    // "Bart". The last part is appended neither padded nor cut.
    auto col = [](const QString& v, int w) { return (v + QString(w, QLatin1Char(' '))).left(w); };
    return col(cliente, 30) + "  Tel. " + col(recapito, 20) + "  " + col(marca, 20) + "  Targa: " + col(targa, 10) +
           "  " + rest;
}

QStringList Lines(const LineList* l) { return l->lines(); }

class CustomerLists : public ProgramFixture {
protected:
    // Builds a customer-layout record with only the given fields set, appends it to Clienti.pro
    // and returns what append returns; cards keep the order in which they are added.
    int addCard(const Card& values)
    {
        CardRecord r(ClienteLayout());
        for (const auto& [f, v] : values) r.setValue(f, v);
        return CardArchive("Clienti.pro", ClienteLayout()).append(r);
    }
    // A search window shown in the given mode, after typing the criteria and pressing Cerca.
    static void search(TfrmTrovaClienti& s, const Card& criteria, const QString& mode = "clienti")
    {
        // The mode goes into lblMemory before the window is shown and searched, because the pick
        // on double-click reads it; the fleet test shows that only text reading "flotta" once
        // outer blanks are removed makes a pick write anywhere.
        s.lblMemory->setText(mode);
        s.show();
        // Each key must be the objectName of a line edit of the window, or findChild gives null.
        for (const auto& [edit, text] : criteria) s.findChild<QLineEdit*>(edit)->setText(text);
        QTest::mouseClick(s.btnCerca, Qt::LeftButton);
    }
};
}  // namespace

TEST_F(CustomerLists, LineColumnsAreCutAndTheNoteIsWhole)
{
    CardRecord r(ClienteLayout());
    const QString longNote = QString(120, QLatin1Char('n')) + " fine";
    r.setValue("Cliente", "  Bartolomeo Bertolucci Dell'Acqua Fresca ");
    r.setValue("Recapito", "cellulare del figlio maggiore");
    r.setValue("Marca", "Alfa Romeo Giulietta Quadrifoglio");
    r.setValue("Targa", "AB 123 CD EF");
    r.setValue("Note", longNote);
    r.setValue("Questioni", "fattura da rifare");
    // The outer blanks of Cliente are dropped before the 30-column cut, so the name keeps
    // "Bartolomeo Bertolucci Dell'Acq". Recapito and Marca keep their first 20 characters and
    // Targa its first 10, "AB 123 CD ".
    const QString line = TfrmTrovaClienti::Line(r);
    EXPECT_EQ(line, "Bartolomeo Bertolucci Dell'Acq  Tel. cellulare del figlio  Alfa Romeo Giulietta  Targa: "
                    "AB 123 CD   " + longNote);
    // The fixed part is 30+7+20+2+20+9+10+2 = 100 characters, so the 125-character note follows
    // whole instead of being cut to a column.
    EXPECT_EQ(line.size(), 100 + longNote.size());
    // The recontact line shares the same first 100 characters and ends with Questioni in place of
    // Note.
    EXPECT_EQ(TfrmRicontatta::Line(r), line.left(100) + "fattura da rifare");
    // An empty record still gives the whole 100-character frame of blanks and labels.
    EXPECT_EQ(TfrmTrovaClienti::Line(CardRecord(ClienteLayout())), Line("", "", "", "", ""));
}

TEST_F(CustomerLists, SearchListsTheRightCardsSortedWithTheCountText)
{
    addCard({{"Cliente", "Rossi Mario"}, {"Recapito", "333 1"}, {"ComuneRes", "Cesena"}, {"Marca", "Fiat Panda"},
             {"Targa", "AB123CD"}, {"Veicolo", "Autovettura"}, {"Alimentazione", "Benzina"}, {"Note", "cliente storico"}});
    addCard({{"Cliente", "Bianchi Anna"}, {"ComuneRes", "Forlì"}, {"CodiceFiscale", "BNCNNA80A41D704X"},
             {"Veicolo", "Motociclo"}, {"Questioni", "Preventivo da inviare"}});
    addCard({{"Cliente", "rossini gioacchino"}, {"NumeroPartitaIva", "01234567890"}, {"Alimentazione", "Gasolio"},
             {"Note", "ÀNCORA"}});
    const QString rossi = Line("Rossi Mario", "333 1", "Fiat Panda", "AB123CD", "cliente storico");
    const QString bianchi = Line("Bianchi Anna", "", "", "", "");
    const QString rossini = Line("rossini gioacchino", "", "", "", "ÀNCORA");
    // Each case lists the criteria set, the lines expected in list order and the lblConta text,
    // "2" for two criteria and "0" for none. "Rossi Mario" sorts before "rossini gioacchino"
    // because the blank after "Rossi" comes before "n". "4567" and "123c" show that a criterion
    // matches anywhere inside the field.
    const struct {
        const char* what;
        Card criteria;
        QStringList expected;
        QString conta;
    } cases[] = {
        {"no criterion lists every card, sorted without regard to case", {}, {bianchi, rossi, rossini}, "0"},
        {"name and town", {{"txtCliente", "ROSS"}, {"txtComuneRes", "ces"}}, {rossi}, "2"},
        {"VAT number", {{"txtPartitaIva", "4567"}}, {rossini}, "1"},
        {"fiscal code", {{"txtCodFisc", "bncnna"}}, {bianchi}, "1"},
        {"vehicle type", {{"txtVeicolo", "moto"}}, {bianchi}, "1"},
        {"brand", {{"txtMarca", "panda"}}, {rossi}, "1"},
        {"fuel", {{"txtAlimentazione", "GAS"}}, {rossini}, "1"},
        {"plate", {{"txtTarga", "123c"}}, {rossi}, "1"},
        {"pending issues", {{"txtQuestioni", "preventivo"}}, {bianchi}, "1"},
        {"accented letters are not folded", {{"txtNote", "àncora"}}, {}, "1"},
        {"a criterion of blanks counts as matched where the field has one", {{"txtCliente", "zzz"}, {"txtNote", " "}},
         {rossi}, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so no criterion or list line carries over from the case
        // before.
        TfrmTrovaClienti s;
        EXPECT_EQ(s.windowTitle(), " Trova Clienti in archivio");
        search(s, c.criteria);
        EXPECT_TRUE(s.panAvvio->isHidden());
        EXPECT_EQ(Lines(s.lstRecords), c.expected);
        EXPECT_EQ(s.lblConta->text(), c.conta);
        EXPECT_EQ(s.lblTrovate->text(), QString("Il presente riepilogo contiene %1 schede.").arg(c.expected.size()));
    }
    // No case raises a message, not even those that list nothing.
    EXPECT_TRUE(messages.empty());
}

TEST_F(CustomerLists, ReturnWalksTheTenCriteriaInOrderAndBackToTheFirst)
{
    const QStringList chain = {"txtCliente", "txtComuneRes", "txtPartitaIva", "txtCodFisc", "txtVeicolo",
                               "txtMarca", "txtAlimentazione", "txtTarga", "txtQuestioni", "txtNote", "txtCliente"};
    TfrmTrovaClienti s;
    s.show();
    // Focus checks need an active window, so the test waits for activation before it reads
    // focusWidget.
    QApplication::setActiveWindow(&s);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    ASSERT_EQ(s.criteria().size(), 10u);
    EXPECT_EQ(s.lblTrovate->text(), "");
    // Eleven names make ten steps: before each Return, focus must be on chain[i]. The last Return,
    // pressed on txtNote, must bring focus back to txtCliente.
    for (int i = 0; i + 1 < chain.size(); ++i) {
        auto* edit = s.findChild<QLineEdit*>(chain[i]);
        ASSERT_NE(edit, nullptr) << chain[i].toStdString();
        EXPECT_EQ(s.focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    EXPECT_EQ(s.focusWidget()->objectName(), "txtCliente");
}

TEST_F(CustomerLists, EmptyOrMissingArchiveGivesAnEmptyListAndCreatesTheFile)
{
    TfrmTrovaClienti s;
    search(s, {});
    EXPECT_EQ(s.lstRecords->count(), 0);
    EXPECT_EQ(s.lblTrovate->text(), "Il presente riepilogo contiene 0 schede.");
    // A search on a missing archive creates Clienti.pro and lists nothing instead of failing.
    EXPECT_TRUE(QFileInfo::exists(filePath("Clienti.pro")));
    // Find-next on the empty list gives exactly one plain message.
    s.btnTrovaClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
    EXPECT_EQ(messages[0].text, "Ricerca non applicabile: la lista non contiene nessuna voce.");
}

TEST_F(CustomerLists, RecontactListTakesOnlyTheExactFlag)
{
    addCard({{"Cliente", "Zeta"}, {"Recapito", "333"}, {"DaRicontattare", "Sì"}, {"Questioni", "ricambio in arrivo"},
             {"Note", "n"}});
    addCard({{"Cliente", "No"}, {"DaRicontattare", "No"}});
    addCard({{"Cliente", "Vuoto"}});
    addCard({{"Cliente", "Minuscolo"}, {"DaRicontattare", "sì"}});
    addCard({{"Cliente", "Senza accento"}, {"DaRicontattare", "Si"}});
    addCard({{"Cliente", "Alfa"}, {"DaRicontattare", "Sì"}});
    // Only the exact text "Sì" puts a card on the list: "No", an empty flag, lower-case "sì" and
    // unaccented "Si" stay out. The two cards listed are sorted, Alfa before Zeta, and the Zeta
    // line ends with its Questioni, not its Note.
    TfrmRicontatta l;
    l.show();
    EXPECT_EQ(l.windowTitle(), " Riepilogo Clienti da ricontattare");
    // The recontact window has no lblTrovate, so its pointer stays null.
    EXPECT_EQ(l.lblTrovate, nullptr);
    EXPECT_EQ(Lines(l.lstRecords), (QStringList{Line("Alfa", "", "", "", ""), Line("Zeta", "333", "", "", "ricambio in arrivo")}));
}

TEST_F(CustomerLists, FleetModeWritesOnlyTheOwnerOfTheVehicleCard)
{
    addCard({{"Cliente", "Altro"}, {"Recapito", "altro"}});
    addCard({{"Cliente", " Rossi Mario "}, {"CodiceFiscale", "RSSMRA70B01D704X"}, {"Recapito", "  333 1234 "},
             {"Marca", "Fiat Panda"}, {"Targa", "AB123CD"}, {"Note", "n"}, {"Colore", "Rosso"}});
    StandInCard vehicle("flotta", VehicleArchive());
    const RecordLayout& l = AutomezzoLayout();
    // Each vehicle field except Disponibile gets its own text "vecchio i", so any field a pick
    // rewrites shows as a difference from before.
    for (int i = 0; i < l.fieldCount(); ++i)
        if (QByteArray(l.fieldName(i)) != "Disponibile") vehicle.setText(l.fieldName(i), QString("vecchio %1").arg(i));
    vehicle.position()->setText("7");
    QStringList before;
    for (int i = 0; i < l.fieldCount(); ++i) before << vehicle.text(l.fieldName(i));
    // Other modes, or a wrong case, write nothing.
    for (const char* mode : {"Flotta", "", "altro"}) {
        TfrmTrovaClienti s;
        search(s, {{"txtCliente", "rossi"}}, mode);
        ASSERT_EQ(s.lstRecords->count(), 1);
        s.lstRecords->setCurrentRow(0);
        s.lstRecordsDblClick();
        EXPECT_FALSE(s.isVisible());
    }
    for (int i = 0; i < l.fieldCount(); ++i) EXPECT_EQ(vehicle.text(l.fieldName(i)), before[i]);

    TfrmTrovaClienti s;
    // Blanks around the mode are removed, so " flotta " counts as the fleet mode.
    search(s, {{"txtCliente", "rossi"}}, " flotta ");
    s.lstRecords->setCurrentRow(0);
    s.lstRecordsDblClick();
    EXPECT_FALSE(s.isVisible());
    // Only three vehicle fields take customer values, each with outer blanks removed: Cliente goes
    // into Conducente, and "  333 1234 " becomes "333 1234". The customer's Marca, Targa, Note and
    // Colore are not copied.
    const std::map<QString, QString> owner = {
        {"Conducente", "Rossi Mario"}, {"CodiceFiscale", "RSSMRA70B01D704X"}, {"Recapito", "333 1234"}};
    for (int i = 0; i < l.fieldCount(); ++i) {
        const QString name = l.fieldName(i);
        const auto it = owner.find(name);
        EXPECT_EQ(vehicle.text(l.fieldName(i)), it == owner.end() ? before[i] : it->second) << name.toStdString();
    }
    // The vehicle card keeps its position 7: the pick fills fields and does not load another card.
    EXPECT_EQ(vehicle.position()->text(), "7");
}

TEST_F(CustomerLists, PrintGivesTheListSummaryWithItsTitle)
{
    addCard({{"Cliente", "Zeta Gomme"}, {"DaRicontattare", "Sì"}, {"Questioni", "reso in sospeso"}, {"Note", "nota zeta"}});
    addCard({{"Cliente", "Alfa Ricambi"}, {"Note", "nota alfa"}});
    const QString pdf = filePath("riepilogo.pdf");
    // The modal handler answers the print dialog by sending the printer's output to a PDF file and
    // accepting it, so PdfText can read back what was printed.
    setModalHandler([&](QDialog* d) {
        auto* dialog = qobject_cast<QPrintDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        QObject::connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), [&](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
        });
        dialog->accept();
    });
    {
        TfrmTrovaClienti s;
        search(s, {});
        QTest::mouseClick(s.btnStampa, Qt::LeftButton);
    }
    QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("Riepilogo Clienti")) << qPrintable(text);
    // The search print carries "Riepilogo Clienti" without the recontact suffix, and lists its
    // lines in list order, Alfa before Zeta.
    EXPECT_FALSE(text.contains("da ricontattare")) << qPrintable(text);
    EXPECT_LT(text.indexOf("Alfa Ricambi"), text.indexOf("Zeta Gomme"));
    EXPECT_TRUE(text.contains("nota alfa")) << qPrintable(text);

    TfrmRicontatta l;
    l.show();
    QTest::mouseClick(l.btnStampa, Qt::LeftButton);
    // The recontact print writes over the same PDF path and holds only the flagged card, with its
    // Questioni.
    text = PdfText(pdf);
    EXPECT_TRUE(text.contains("Riepilogo Clienti da ricontattare")) << qPrintable(text);
    EXPECT_TRUE(text.contains("reso in sospeso")) << qPrintable(text);
    EXPECT_FALSE(text.contains("Alfa Ricambi")) << qPrintable(text);
}
