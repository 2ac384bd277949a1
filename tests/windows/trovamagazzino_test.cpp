/*
 * Tests the two article list windows opened from the warehouse card: the search list
 * (TfrmTrovaMagazzino) and the under-stock list (TfrmSottoscorta). Each test adds cards through
 * the fixture and clicks a card command to open a list as a modal window. It acts on the list
 * inside a callback while the list is shown, and checks the card once the list has closed. A list
 * row is the fixed-width line built by TfrmTrovaMagazzino::Line, which the local Line helper
 * rebuilds from pieces already trimmed and cut. Picking a row loads the matching card into the
 * warehouse card, and printing is captured to a PDF whose text is read back.
 */
#include "ArticleWindowFixture.h"
#include "Cards.h"
#include "ListLines.h"
#include "ModalWindow.h"
#include "PdfRead.h"
#include "common/ui/LineList.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

namespace {
// The article line written out from its pieces: 30, "  ", 40, "  Costo: ", 12, "  Giacenza: ", 12,
// "  Note: ", the note.
QString Line(const QString& codice, const QString& marcaModello, const QString& costo, const QString& giacenza,
             const QString& note)
{
    // Each piece goes through Padded at its own width, while the note is appended as it is.
    // Callers pass pieces already trimmed and joined, e.g. marca and modello as "Bosch P1".
    return Padded(codice, 30) + "  " + Padded(marcaModello, 40) + "  Costo: " + Padded(costo, 12) + "  Giacenza: "
           + Padded(giacenza, 12) + "  Note: " + note;
}

// The fixture drives a list window from the warehouse card w, using the articles added through it
// and the message boxes it collects in messages.
class ArticleLists : public ArticleWindowFixture {
protected:
    // Opens the window of T from the card's command and runs act on it while it is shown.
    template <class T>
    void withList(PictureCommand* opener, const std::function<void(T*)>& act)
    {
        // The click that opens the window is handed to WithModal as the trigger, and act runs
        // while the modal is up. The test records a failure whenever WithModal returns false.
        EXPECT_TRUE(WithModal<T>([opener] { QTest::mouseClick(opener, Qt::LeftButton); }, act));
    }
    static void pickRow(ListWindow* l, int row)
    {
        // The row must be current before the handler runs, because the double-click handler is
        // called directly, with no click that would select a row.
        l->lstRecords->setCurrentRow(row);
        l->lstRecordsDblClick();
    }
};
}  // namespace

TEST(ArticleLine, ColumnsArePaddedAndCutTheNoteIsWhole)
{
    // Each case pairs a card's fields with the exact line expected. In case 1 an empty marca still
    // leaves the separating blank (" S4"). In case 2 a 31-character code and a 15-digit cost are
    // cut to 30 and 12; marca, blank and modello (46 characters) are cut to 40, that is 25 + 1 +
    // 14; a 200-character note stays whole. In case 3 fields are trimmed at both ends, and absent
    // fields give empty columns.
    struct Case {
        std::map<QString, QString> card;
        QString line;
    } cases[] = {
        {{{"Codice", "ART1"}, {"Marca", ""}, {"Modello", "S4"}, {"Costo", "12,50"}, {"QtaGiacenza", "7"}, {"Note", "ok"}},
         "ART1" + Blanks(26) + "  " + " S4" + Blanks(37) + "  Costo: " + "12,50" + Blanks(7) + "  Giacenza: " + "7"
             + Blanks(11) + "  Note: ok"},
        {{{"Codice", QString(30, 'C') + "X"}, {"Marca", QString(25, 'M')}, {"Modello", QString(20, 'o')},
          {"Costo", "123456789012345"}, {"QtaGiacenza", "-3"}, {"Note", QString(200, 'n')}},
         Line(QString(30, 'C'), QString(25, 'M') + " " + QString(14, 'o'), "123456789012", "-3", QString(200, 'n'))},
        {{{"Codice", " A "}, {"Marca", " Bosch "}, {"Modello", ""}, {"Note", " "}}, Line("A", "Bosch ", "", "", "")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TfrmTrovaMagazzino::Line(MakeRecord(ArticoloLayout(), c.card)), c.line);
    }
    // The widths add up to 30 + 2 + 40 + 9 + 12 + 12 + 12 + 8, plus 2 for "ok", which is 127.
    EXPECT_EQ(cases[0].line.size(), 127);
}

TEST_F(ArticleLists, SearchListsMatchingCardsWithTheCountText)
{
    addArticle({{"Codice", "F1"}, {"Marca", "Bosch"}, {"Modello", "P1"}, {"Tipologia", "Filtri"}, {"Costo", "3,00"},
                {"QtaGiacenza", "4"}, {"Fornitore", "Rossi Srl"}});
    addArticle({{"Codice", "F2"}, {"Marca", "Mann"}, {"Tipologia", "Filtri aria"}, {"Collocazione", "B2"}});
    addArticle({{"Codice", "G1"}, {"Marca", "Pirelli"}, {"Tipologia", "Gomme"}, {"Note", "prenotato"}});
    const QString f1 = Line("F1", "Bosch P1", "3,00", "4", "");
    // Cards without Modello show marca followed by a lone blank.
    const QString f2 = Line("F2", "Mann ", "", "", "");
    const QString g1 = Line("G1", "Pirelli ", "", "", "prenotato");
    // Criteria are keyed by each line edit's object name, and matching ignores case and accepts
    // part of a field. "filtri" finds F1 and F2 by type, and "b2" on the place then keeps F2
    // alone. "ROSSI" finds "Rossi Srl", and with no criterion every card is listed.
    struct Case {
        const char* what;
        std::map<QString, QString> criteria;
        QStringList expected;
    } cases[] = {
        {"no criterion", {}, {f1, f2, g1}},
        {"type and place", {{"txtTipologia", "filtri"}, {"txtCollocazione", "b2"}}, {f2}},
        {"supplier", {{"txtFornitore", "ROSSI"}}, {f1}},
        {"note", {{"txtNote", "pren"}}, {g1}},
        {"nothing", {{"txtDocumento", "fattura"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        withList<TfrmTrovaMagazzino>(w->cmdTrova, [&](TfrmTrovaMagazzino* s) {
            EXPECT_EQ(s->windowTitle(), " Trova articoli in magazzino");
            EXPECT_EQ(s->lblMemory->text(), "magazzino");
            // The ten criterion edits are counted before the edits are looked up by name in the
            // cases.
            ASSERT_EQ(s->criteria().size(), 10u);
            for (const auto& [edit, text] : c.criteria) s->findChild<QLineEdit*>(edit)->setText(text);
            QTest::mouseClick(s->btnCerca, Qt::LeftButton);
            EXPECT_EQ(Lines(s->lstRecords), c.expected);
            // The count text follows the rows found, down to 0 for the last case.
            EXPECT_EQ(s->lblTrovate->text(), QString("Il presente elenco contiene %1 schede.").arg(c.expected.size()));
        });
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ArticleLists, SearchPickLoadsTheWholeCardSoThatSaveOverwritesIt)
{
    // The picked card B, at row 1, has a card after it, which the save must leave untouched.
    addArticle({{"Codice", "A"}, {"Note", "uno"}});
    addArticle({{"Codice", "B"}, {"QtaGiacenza", "5"}, {"Costo", "2,00"}, {"Consumo", "C"}, {"Cartella", "/c"},
                {"File01", "/f"}, {"Note", "due"}});
    addArticle({{"Codice", "C"}});
    // Any other mode loads nothing.
    withList<TfrmTrovaMagazzino>(w->cmdTrova, [&](TfrmTrovaMagazzino* s) {
        s->lblMemory->setText("fornitori");
        QTest::mouseClick(s->btnCerca, Qt::LeftButton);
        pickRow(s, 1);
        // A pick in the other mode still closes the window.
        EXPECT_FALSE(s->isVisible());
    });
    EXPECT_EQ(w->txtCodice->text(), "");

    withList<TfrmTrovaMagazzino>(w->cmdTrova, [&](TfrmTrovaMagazzino* s) {
        QTest::mouseClick(s->btnCerca, Qt::LeftButton);
        pickRow(s, 1);
    });
    EXPECT_EQ(w->txtCodice->text(), "B");
    EXPECT_EQ(w->txtGiacenza->text(), "5");
    EXPECT_EQ(w->memConsumo->text(), "C");
    EXPECT_EQ(w->lblCartella->text(), "/c");
    EXPECT_EQ(w->lblFile01->text(), "/f");
    // The position is one-based, so row 1 shows as 2.
    EXPECT_EQ(w->lblPosizione->text(), "2");

    w->txtNote->setText("riveduto");
    QTest::mouseClick(w->cmdSalva, Qt::LeftButton);
    // The save overwrites card 2 in place, so the count stays 3 and card 3 keeps its code.
    EXPECT_EQ(articleCount(), 3);
    EXPECT_EQ(article(2).value("Note"), "riveduto");
    // ValoreGiacenza is derived on save: 5 in stock at 2,00 gives 10,00.
    EXPECT_EQ(article(2).value("ValoreGiacenza"), "10,00");
    EXPECT_EQ(article(3).value("Codice"), "C");
}

TEST_F(ArticleLists, UnderStockListsStockAtOrBelowThresholdAndSkipsWhatItCannotRead)
{
    // A card is listed when both quantities read as numbers and the stock is at or below the
    // threshold. So 0 ≤ 0, 5 ≤ 5, -3 ≤ 0 and 1 ≤ 2 are listed, while 6 > 5 is not. A blank stock,
    // a blank threshold and the dotted "1.500" keep their card out.
    struct Card {
        const char* codice;
        const char* giacenza;
        const char* sottoscorta;
        bool listed;
    } cards[] = {
        {"zero", "0", "0", true},       {"equal", "5", "5", true},    {"above", "6", "5", false},
        {"negative", "-3", "0", true},  {"blank", "", "5", false},    {"dotted", "1.500", "2000", false},
        {"after", "1", "2", true},      {"threshold blank", "1", "", false},
    };
    QStringList expected;
    for (const Card& c : cards) {
        addArticle({{"Codice", c.codice}, {"QtaGiacenza", c.giacenza}, {"QtaSottoscorta", c.sottoscorta}});
        // These cards have no marca or modello, so that column holds a single blank.
        if (c.listed) expected << Line(c.codice, " ", "", c.giacenza, "");
    }
    // The list is expected sorted without regard to case, not in the order the cards were added.
    expected.sort(Qt::CaseInsensitive);
    withList<TfrmSottoscorta>(w->cmdSottoscorta, [&](TfrmSottoscorta* l) {
        EXPECT_EQ(l->windowTitle(), " Materiali in Esaurimento");
        // The under-stock list has no count label, and its search box takes the focus.
        EXPECT_EQ(l->lblTrovate, nullptr);
        EXPECT_EQ(Lines(l->lstRecords), expected);
        EXPECT_EQ(l->focusWidget(), l->txtTrova);
    });
    EXPECT_TRUE(messages.empty());
}

TEST_F(ArticleLists, UnderStockPickTakesTheLaterCardWithTheSameLineUnderStockOrNot)
{
    // Both cards give the same line, but only the first is under stock (1 ≤ 3), so the list shows
    // a single row.
    addArticle({{"Codice", "X"}, {"QtaGiacenza", "1"}, {"QtaSottoscorta", "3"}, {"Tipologia", "primo"}});
    addArticle({{"Codice", "X"}, {"QtaGiacenza", "1"}, {"QtaSottoscorta", "0"}, {"Tipologia", "secondo"}});
    withList<TfrmSottoscorta>(w->cmdSottoscorta, [&](TfrmSottoscorta* l) {
        ASSERT_EQ(l->lstRecords->count(), 1);
        pickRow(l, 0);
        EXPECT_FALSE(l->isVisible());
    });
    // The pick matches the row's line against the cards and lands on the later card, at position
    // 2, even though that card is not under stock.
    EXPECT_EQ(w->txtTipologia->text(), "secondo");
    EXPECT_EQ(w->lblPosizione->text(), "2");
}

TEST_F(ArticleLists, EmptyListsAnswerFindNextAndPrintWithTheirTitles)
{
    withList<TfrmSottoscorta>(w->cmdSottoscorta, [&](TfrmSottoscorta* l) {
        EXPECT_EQ(l->lstRecords->count(), 0);
        l->btnTrovaClick();
    });
    ASSERT_EQ(messages.size(), 1u);
    // Find-next on an empty list answers with this message instead of searching.
    EXPECT_EQ(messages[0].text, "Ricerca non applicabile: la lista non contiene nessuna voce.");
    EXPECT_TRUE(QFile::exists(filePath("Magazzino.pro")));

    // A card with 0 ≤ 0 is held by both lists, so both printouts contain it.
    addArticle({{"Codice", "STAMPA1"}, {"QtaGiacenza", "0"}, {"QtaSottoscorta", "0"}});
    const QString pdf = filePath("riepilogo.pdf");
    for (const auto& [opener, title] : {std::make_pair(w->cmdTrova, QString("Riepilogo articoli in magazzino")),
                                        std::make_pair(w->cmdSottoscorta, QString("Materiali in esaurimento"))}) {
        SCOPED_TRACE(title.toStdString());
        // The file is removed first so that each pass reads only its own PDF.
        QFile::remove(pdf);
        // Every modal goes through this handler. The print dialog is accepted into the PDF file.
        // The list window gets Cerca pressed only when it has that button, since the under-stock
        // list is already filled, and then gets Stampa.
        setModalHandler([&](QDialog* d) {
            if (auto* dialog = qobject_cast<QPrintDialog*>(d)) {
                AcceptPrintingToPdf(dialog, pdf);
            } else if (auto* l = qobject_cast<ListWindow*>(d)) {
                if (l->btnCerca) QTest::mouseClick(l->btnCerca, Qt::LeftButton);
                QTest::mouseClick(l->btnStampa, Qt::LeftButton);
            }
        });
        QTest::mouseClick(opener, Qt::LeftButton);
        // The opener's click drives the whole sequence through the handler, and the PDF is read
        // only after that.
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(title)) << qPrintable(text);
        EXPECT_TRUE(text.contains("STAMPA1")) << qPrintable(text);
    }
}
