/*
 * Tests the supplier search TfrmTrovaFornitori and the supplier recontact list TfrmRicontattaFor,
 * as opened from the supplier card window w of SupplierWindowFixture. WithModal performs the
 * card's button click and hands the dialog it opens to the test's lambda. Criteria are typed with
 * keyClicks, Cerca is clicked, and the list is compared with lines rebuilt by Line. Picking a line
 * loads that card and its position into w, so a later save rewrites the card in place. In the
 * magazzino mode a pick fills only the supplier fields of a registered article card.
 */
#include "Cards.h"
#include "ListLines.h"
#include "ModalWindow.h"
#include "PdfRead.h"
#include "SupplierWindowFixture.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/ui/LineList.h"
#include "common/ui/Modal.h"
#include "common/ui/Widgets.h"
#include "suppliers/Fornitori.h"
#include "suppliers/RicontattaFor.h"
#include "suppliers/TrovaFornitori.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/CardWindow.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {
// The supplier line written out from its columns: 30, "  ", 30, "  Tel. ", 20, "  ", the rest.
QString Line(const QString& ditta, const QString& titolare, const QString& recapito, const QString& rest)
{
    // The frame before the last part is 30+2+30+7+20+2 = 91 characters, so Titolare always starts
    // at column 32.
    return Padded(ditta, 30) + "  " + Padded(titolare, 30) + "  Tel. " + Padded(recapito, 20) + "  " + rest;
}

class SupplierLists : public SupplierWindowFixture {
protected:
    int addCard(const std::map<QString, QString>& values)
    {
        return CardArchive("Fornitori.pro", FornitoreLayout()).append(MakeRecord(FornitoreLayout(), values));
    }
    // Reads one card back from Fornitori.pro by number; numbers count from 1, as the loaded
    // positions show.
    CardRecord record(int number) { return CardArchive("Fornitori.pro", FornitoreLayout()).read(number); }

    // Opens the search from the card window and runs act on it while it is shown.
    void withSearch(const std::function<void(TfrmTrovaFornitori*)>& act)
    {
        // WithModal must report true, meaning the click on cmdTrova opened a TfrmTrovaFornitori
        // and act ran on it.
        EXPECT_TRUE(WithModal<TfrmTrovaFornitori>([this] { w->cmdTrovaClick(); }, act));
    }
    static void search(TfrmTrovaFornitori* s, const std::map<QString, QString>& criteria)
    {
        for (const auto& [edit, text] : criteria) QTest::keyClicks(s->findChild<QLineEdit*>(edit), text);
        QTest::mouseClick(s->btnCerca, Qt::LeftButton);
    }
};
}  // namespace

TEST_F(SupplierLists, SearchListsTheRightCardsSortedWithTheCountText)
{
    addCard({{"Ditta", "Rossi Srl"}, {"Titolare", "Mario Rossi"}, {"Recapito", "02 555"}, {"ComuneRes", "Milano"},
             {"NumeroPartitaIva", "00123456789"}, {"Note", "paga a 30 giorni"}});
    addCard({{"Ditta", "Rossi Srl"}, {"ComuneRes", "Roma"}, {"NumeroPartitaIva", "98765432101"}});
    addCard({{"Ditta", "Autoricambi Fratelli Bertolucci di Pisa"}, {"Titolare", "Gino Bertolucci"}, {"ComuneRes", "Pisa"},
             {"NumeroPartitaIva", "01234567890"}});
    addCard({{"Ditta", "ricambi rossini"}, {"ComuneRes", "Rimini"}, {"Questioni", "Sconto da ridiscutere"}});

    const QString rossiMilano = Line("Rossi Srl", "Mario Rossi", "02 555", "paga a 30 giorni");
    const QString rossiRoma = Line("Rossi Srl", "", "", "");
    const QString bertolucci = Line("Autoricambi Fratelli Bertolucci di Pisa", "Gino Bertolucci", "", "");
    const QString rossini = Line("ricambi rossini", "", "", "");
    // Town "MI" matches Milano and also Rimini, inside the word, so together with "ros" the Roma
    // card drops. The two Rossi Srl cards sort Roma before Milano because column 32 is a blank for
    // Roma and "M" for Milano. " ros" with its leading blank matches only inside "ricambi
    // rossini", not at the start of "Rossi Srl".
    struct Case {
        const char* what;
        std::map<QString, QString> criteria;
        QStringList expected;
        QString lblConta;
    } cases[] = {
        {"company and town", {{"txtDitta", "ros"}, {"txtComuneRes", "MI"}}, {rossini, rossiMilano}, "2"},
        {"all criteria empty list every card, sorted", {}, {bertolucci, rossini, rossiRoma, rossiMilano}, "0"},
        {"a partial VAT number anywhere", {{"txtPartitaIva", "0123"}}, {bertolucci, rossiMilano}, "1"},
        {"a leading blank", {{"txtDitta", " ros"}}, {rossini}, "1"},
        {"pending issues", {{"txtQuestioni", "SCONTO"}}, {rossini}, "1"},
        {"nothing found", {{"txtNote", "nessuno"}}, {}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        withSearch([&](TfrmTrovaFornitori* s) {
            EXPECT_EQ(s->windowTitle(), " Trova Fornitori in archivio");
            EXPECT_EQ(s->lblMemory->text(), "fornitori");
            search(s, c.criteria);
            EXPECT_EQ(Lines(s->lstRecords), c.expected);
            EXPECT_EQ(s->lblConta->text(), c.lblConta);
            EXPECT_EQ(s->lblTrovate->text(),
                      QString("Il presente riepilogo contiene %1 schede.").arg(c.expected.size()));
        });
    }
    // The 39-character name "Autoricambi Fratelli Bertolucci di Pisa" is cut to 30, so Titolare
    // starts at 30+2 = 32.
    EXPECT_EQ(bertolucci.indexOf("Gino"), 32);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SupplierLists, ReturnWalksTheTenCriteriaInOrderAndBackToTheFirst)
{
    const QStringList chain = {"txtDitta", "txtTitolare", "txtPartitaIva", "txtCodFisc", "txtIndirizzoRes",
                               "txtComuneRes", "txtArticoli", "txtOfferte", "txtQuestioni", "txtNote", "txtDitta"};
    withSearch([&](TfrmTrovaFornitori* s) {
        ASSERT_EQ(s->criteria().size(), 10u);
        EXPECT_EQ(s->focusWidget()->objectName(), "txtDitta");
        for (int i = 0; i + 1 < chain.size(); ++i) {
            auto* edit = s->findChild<QLineEdit*>(chain[i]);
            ASSERT_NE(edit, nullptr) << chain[i].toStdString();
            QString eff = chain[i];
            // Each criterion edit has a widget named with "eff" in place of "txt".
            EXPECT_NE(s->findChild<QWidget*>(eff.replace("txt", "eff")), nullptr);
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(s->focusWidget()->objectName(), chain[i + 1]);
        }
    });
}

TEST_F(SupplierLists, TheKeyboardAloneSearchesAndFindsInTheList)
{
    addCard({{"Ditta", "Bianchi"}});
    addCard({{"Ditta", "Rossi"}});
    addCard({{"Ditta", "Verdi"}});
    withSearch([&](TfrmTrovaFornitori* s) {
        s->btnCerca->setFocus();
        QTest::keyClick(s->btnCerca, Qt::Key_Return);  // Return on a focused button presses it
        ASSERT_EQ(s->lstRecords->count(), 3);
        QTest::keyClicks(s->txtTrova, QStringLiteral("verdi"));
        // Return in txtTrova moves focus to btnTrova instead of searching. Return there selects
        // the first line containing "verdi" in any case: row 2 of the sorted Bianchi, Rossi,
        // Verdi.
        QTest::keyClick(s->txtTrova, Qt::Key_Return);
        EXPECT_EQ(s->focusWidget(), s->btnTrova);
        QTest::keyClick(s->btnTrova, Qt::Key_Return);
        EXPECT_EQ(s->lstRecords->currentRow(), 2);
    });
}

TEST_F(SupplierLists, PickInSupplierModeLoadsTheCardAndItsPositionSoThatSaveOverwritesIt)
{
    addCard({{"Ditta", "Bianchi"}});
    addCard({{"Ditta", "Rossi Srl"}, {"Titolare", "Mario Rossi"}, {"ProvRes", "MI"}, {"DaRicontattare", "Sì"},
             {"File01", "/tmp/contratto.pdf"}, {"Desc01", "Contratto"}, {"Note", "nota"}});
    addCard({{"Ditta", "Verdi"}});
    // The bytes before the pick are kept so the test can show that the save touches only the
    // second card.
    const QByteArray before = readFile("Fornitori.pro");

    withSearch([&](TfrmTrovaFornitori* s) {
        search(s, {{"txtDitta", "rossi"}});
        ASSERT_EQ(s->lstRecords->count(), 1);
        DoubleClick(s->lstRecords, 0);
        EXPECT_FALSE(s->isVisible());
    });
    EXPECT_EQ(w->txtDitta->text(), "Rossi Srl");
    EXPECT_EQ(w->txtTitolare->text(), "Mario Rossi");
    // ProvRes is a combo box, so its value is read as currentText.
    EXPECT_EQ(w->txtProvRes->currentText(), "MI");
    EXPECT_TRUE(w->chkRicontatta->isChecked());
    EXPECT_EQ(w->lblFile01->text(), "/tmp/contratto.pdf");
    EXPECT_EQ(w->lblPosizione->text(), "2");

    w->txtNote->setText("nota cambiata");
    w->cmdSalvaClick();
    const QByteArray after = readFile("Fornitori.pro");
    ASSERT_EQ(after.size(), before.size());
    // The first 3643 bytes and everything from 2*3643 on are unchanged while the size stays the
    // same. The save therefore rewrote only the span of card 2, in place.
    EXPECT_EQ(after.left(3643), before.left(3643));
    EXPECT_EQ(after.mid(2 * 3643), before.mid(2 * 3643));
    EXPECT_EQ(record(2).value("Note"), "nota cambiata");
    EXPECT_EQ(record(2).value("Ditta"), "Rossi Srl");
}

TEST_F(SupplierLists, TwoCardsWithEqualLinesLoadTheLaterOne)
{
    addCard({{"Ditta", "Rossi"}, {"Titolare", "Mario"}, {"ComuneRes", "Milano"}, {"Note", "uguale"}});
    addCard({{"Ditta", "Altro"}});
    addCard({{"Ditta", "Rossi"}, {"Titolare", "Mario"}, {"ComuneRes", "Roma"}, {"Note", "uguale"}});
    withSearch([&](TfrmTrovaFornitori* s) {
        search(s, {{"txtDitta", "rossi"}});
        ASSERT_EQ(s->lstRecords->count(), 2);
        DoubleClick(s->lstRecords, 0);
    });
    // The town is not part of the line, so both Rossi cards list the same line; the pick loads the
    // later one, card 3, as in the vehicle search.
    EXPECT_EQ(w->txtComuneRes->text(), "Roma");
    EXPECT_EQ(w->lblPosizione->text(), "3");
}

TEST_F(SupplierLists, UnknownModeLoadsNothingAndStoreModeWritesOnlyTheArticleSupplier)
{
    addCard({{"Ditta", "Rossi Srl"}, {"Recapito", "02 555"}, {"Ordine", "via e-mail"}, {"Note", "n"}});
    // An article card of the three supplier fields and one that must not change.
    QWidget store;
    CardWindowSetup setup;
    setup.archive = ArticleArchive();
    for (const char* field : {"Fornitore", "Recapiti", "Ordine", "Codice"})
        setup.bindings.push_back({field, make<QLineEdit>(&store, ("txt" + std::string(field)).c_str())});
    RegisterCard(QStringLiteral("magazzino"), new CardWindow(&store, std::move(setup)));
    store.findChild<QLineEdit*>("txtCodice")->setText("ART-1");
    // w's Ditta is set so that any load into the supplier card would show.
    w->txtDitta->setText("in corso");

    // "Fornitori" with a capital, an empty text and another word each close the window on
    // double-click. They load nothing into w, and leave the article card's Fornitore empty.
    for (const char* mode : {"Fornitori", "", "altro"}) {
        TfrmTrovaFornitori s(w);
        s.lblMemory->setText(mode);
        s.show();
        s.btnCercaClick();
        s.lstRecords->setCurrentRow(0);
        s.lstRecordsDblClick();
        EXPECT_FALSE(s.isVisible());
    }
    EXPECT_EQ(w->txtDitta->text(), "in corso");
    EXPECT_EQ(w->lblPosizione->text(), "");
    EXPECT_EQ(store.findChild<QLineEdit*>("txtFornitore")->text(), "");

    TfrmTrovaFornitori s(w);
    // With its outer blanks removed this is the magazzino mode. The pick writes Ditta, Recapito
    // and Ordine into the article's Fornitore, Recapiti and Ordine, and leaves Codice and w as
    // they were.
    s.lblMemory->setText(" magazzino ");
    s.show();
    s.btnCercaClick();
    s.lstRecords->setCurrentRow(0);
    s.lstRecordsDblClick();
    EXPECT_EQ(store.findChild<QLineEdit*>("txtFornitore")->text(), "Rossi Srl");
    EXPECT_EQ(store.findChild<QLineEdit*>("txtRecapiti")->text(), "02 555");
    EXPECT_EQ(store.findChild<QLineEdit*>("txtOrdine")->text(), "via e-mail");
    EXPECT_EQ(store.findChild<QLineEdit*>("txtCodice")->text(), "ART-1");
    EXPECT_EQ(w->txtDitta->text(), "in corso");
}

TEST_F(SupplierLists, RecontactListShowsOnlyFlaggedCardsEndingWithTheirIssues)
{
    addCard({{"Ditta", "Zeta"}, {"Recapito", "333"}, {"DaRicontattare", "Sì"}, {"Questioni", "fattura errata"}, {"Note", "n"}});
    addCard({{"Ditta", "No"}, {"DaRicontattare", "No"}, {"Questioni", "x"}});
    addCard({{"Ditta", "Vuoto"}, {"Questioni", "y"}});
    addCard({{"Ditta", "Minuscolo"}, {"DaRicontattare", "sì"}});
    addCard({{"Ditta", "Alfa"}, {"DaRicontattare", "Sì"}});
    // Only the exact "Sì" is listed: "No", no flag and lower-case "sì" stay out. Zeta's Recapito
    // fills the phone column and its line ends with Questioni. Find-next on "ERRATA" selects row 1
    // regardless of case, and the double-click loads Zeta, card 1, into w.
    const bool shown = WithModal<TfrmRicontattaFor>([this] { w->cmdRicontattaClick(); }, [](TfrmRicontattaFor* l) {
        EXPECT_EQ(l->windowTitle(), " Riepilogo Fornitori da ricontattare");
        EXPECT_EQ(Lines(l->lstRecords), (QStringList{Line("Alfa", "", "", ""), Line("Zeta", "", "333", "fattura errata")}));
        EXPECT_EQ(l->focusWidget(), l->txtTrova);
        l->txtTrova->setText("ERRATA");
        l->btnTrovaClick();
        EXPECT_EQ(l->selectedRow(), 1);
        DoubleClick(l->lstRecords, 1);
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(w->txtDitta->text(), "Zeta");
    EXPECT_EQ(w->lblPosizione->text(), "1");
    EXPECT_TRUE(messages.empty());

    // Clearing the flag and saving takes the supplier off the list.
    w->chkRicontatta->setChecked(false);
    w->cmdSalvaClick();
    // This handler replaces the earlier one and checks the reopened list from inside the dialog.
    setModalHandler([&](QDialog* d) {
        EXPECT_EQ(Lines(static_cast<TfrmRicontattaFor*>(d)->lstRecords), QStringList{Line("Alfa", "", "", "")});
    });
    w->cmdRicontattaClick();
}

TEST_F(SupplierLists, EmptyRecontactListAnswersFindNextWithItsMessage)
{
    addCard({{"Ditta", "Rossi"}, {"DaRicontattare", "No"}});
    setModalHandler([&](QDialog* d) {
        auto* l = static_cast<TfrmRicontattaFor*>(d);
        EXPECT_EQ(l->lstRecords->count(), 0);
        // Find-next on the empty recontact list gives the same single plain message as the other
        // lists.
        l->btnTrovaClick();
    });
    w->cmdRicontattaClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
    EXPECT_EQ(messages[0].text, "Ricerca non applicabile: la lista non contiene nessuna voce.");
}

TEST_F(SupplierLists, PrintGivesTheListSummaryWithTheTitleAndTheLinesInListOrder)
{
    addCard({{"Ditta", "Zeta Gomme"}, {"DaRicontattare", "Sì"}, {"Questioni", "reso in sospeso"}, {"Note", "nota zeta"}});
    addCard({{"Ditta", "Alfa Ricambi"}, {"DaRicontattare", "No"}, {"Note", "nota alfa"}});
    const QString pdf = filePath("riepilogo.pdf");
    int printed = 0;
    setModalHandler([&](QDialog* d) {
        if (auto* dialog = qobject_cast<QPrintDialog*>(d)) {
            // Each print dialog's parent must cast to ListWindow, for the search and the recontact
            // window alike.
            EXPECT_TRUE(qobject_cast<ListWindow*>(dialog->parentWidget()));
            ++printed;
            AcceptPrintingToPdf(dialog, pdf);
        } else if (auto* s = qobject_cast<TfrmTrovaFornitori*>(d)) {
            search(s, {});
            QTest::mouseClick(s->btnStampa, Qt::LeftButton);
        } else if (auto* l = qobject_cast<TfrmRicontattaFor*>(d)) {
            QTest::mouseClick(l->btnStampa, Qt::LeftButton);
        }
    });

    // The click opens the search; the handler searches, clicks Stampa and accepts the print dialog
    // that follows, so one print has happened when the click returns.
    w->cmdTrovaClick();
    ASSERT_EQ(printed, 1);
    QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("Riepilogo Fornitori")) << qPrintable(text);
    // The search print carries no recontact suffix, and its lines follow list order, Alfa before
    // Zeta.
    EXPECT_FALSE(text.contains("da ricontattare")) << qPrintable(text);
    ASSERT_TRUE(text.contains("nota alfa")) << qPrintable(text);
    EXPECT_LT(text.indexOf("Alfa Ricambi"), text.indexOf("Zeta Gomme"));

    w->cmdRicontattaClick();
    ASSERT_EQ(printed, 2);
    text = PdfText(pdf);
    // The recontact print writes over the same PDF with only the flagged supplier and its
    // Questioni.
    EXPECT_TRUE(text.contains("Riepilogo Fornitori da ricontattare")) << qPrintable(text);
    EXPECT_TRUE(text.contains("reso in sospeso")) << qPrintable(text);
    EXPECT_FALSE(text.contains("Alfa Ricambi")) << qPrintable(text);
}
