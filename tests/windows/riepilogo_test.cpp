/*
 * Drives the warehouse inventory menu and the inventory window it opens through their real
 * widgets. The tests check which archive cards are listed, how each line and the total are
 * formatted, find-next, printing to PDF, and the help and exit commands. The Inventario fixture
 * swaps a fresh menu into the global frmMenuRiepilogo for each test and puts the previous one back
 * afterwards. Each test writes cards into the Magazzino.pro archive with addCards, then calls
 * withInventory, which types the type filter, clicks Visualizza and runs the test's checks from
 * inside the modal handler while the inventory dialog is up.
 */
#include "Cards.h"
#include "ListLines.h"
#include "PdfRead.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/ui/Guida.h"
#include "common/ui/LineList.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/StandingWindow.h"
#include "warehouse/MenuRiepilogo.h"
#include "warehouse/Riepilogo.h"
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {
using Card = std::map<QString, QString>;

class Inventario : public ProgramFixture {
protected:
    void SetUp() override
    {
        // Base setup runs first and base teardown last, so the menu exists only inside the base
        // fixture's lifetime.
        ProgramFixture::SetUp();
        // The global is replaced so that code reaching the menu through frmMenuRiepilogo, as the
        // start-screen test does, finds this test's instance; m_old keeps the previous pointer for
        // TearDown.
        m_menu = new TfrmMenuRiepilogo;
        m_old = frmMenuRiepilogo;
        frmMenuRiepilogo = m_menu;
    }
    void TearDown() override
    {
        // The handler is cleared before the menu is deleted, so no lambda holding references into
        // this fixture stays installed after the test.
        setModalHandler(nullptr);
        // The global is restored before the delete, so it never points at a freed menu.
        frmMenuRiepilogo = m_old;
        delete m_menu;
        ProgramFixture::TearDown();
    }

    void addCards(const std::vector<Card>& cards)
    {
        // Each card map becomes one ArticoloLayout record, appended in vector order after touch;
        // touch also runs for an empty vector.
        CardArchive a(QStringLiteral("Magazzino.pro"), ArticoloLayout());
        a.touch();
        for (const Card& c : cards) a.append(MakeRecord(ArticoloLayout(), c));
    }

    // Types the type, presses Visualizza and acts on the inventory while it is up; a help
    // window is read and closed.
    void withInventory(const QString& typed, const std::function<void(TfrmRiepilogo&)>& act)
    {
        m_menu->show();
        // keyClicks sends real key events one character at a time, so the line edit's own input
        // handling applies, as it would for a user.
        QTest::keyClicks(m_menu->txtTipologia, typed);
        bool shown = false;
        // Every modal opened during the Visualizza click passes through here. The inventory gets
        // the test's checks, help windows have their titles collected, and a print dialog is
        // answered by printing to inventario.pdf, which the print test reads back.
        setModalHandler([&](QDialog* d) {
            if (auto* w = qobject_cast<TfrmRiepilogo*>(d)) {
                shown = true;
                EXPECT_TRUE(m_menu->lblAttendere->isVisible()) << "the wait label stays while loading";
                act(*w);
            } else if (auto* g = qobject_cast<TfrmGuida*>(d)) {
                helpTitles << g->lblTitolo->text();
            } else if (auto* p = qobject_cast<QPrintDialog*>(d)) {
                AcceptPrintingToPdf(p, filePath("inventario.pdf"));
            }
        });
        // The click returns only after the inventory has been shown, acted on and closed, so
        // everything the handler checks has already happened by the next line.
        QTest::mouseClick(m_menu->btnVisualizza, Qt::LeftButton);
        // Cleared here because the lambda captures locals of this call by reference.
        setModalHandler(nullptr);
        // shown fails the test if the click never opened an inventory window; the wait label must
        // be hidden again once the window is gone.
        EXPECT_TRUE(shown);
        EXPECT_FALSE(m_menu->lblAttendere->isVisible());
        m_menu->hide();
    }

    static QStringList codes(const TfrmRiepilogo& w)
    {
        QStringList out;
        // Every line starts with the code padded to 30 characters, so the first 30 characters,
        // trimmed, give the code alone.
        for (const QString& l : w.lines()) out << l.left(30).trimmed();
        return out;
    }

    // Filled by withInventory and by the start-screen test's own handler; it is read after the
    // dialogs close.
    QStringList helpTitles;

private:
    // The menu this fixture owns and deletes in TearDown.
    TfrmMenuRiepilogo* m_menu = nullptr;
    // Whatever frmMenuRiepilogo held before SetUp, put back in TearDown.
    TfrmMenuRiepilogo* m_old = nullptr;
};
}  // namespace

TEST_F(Inventario, TypeSelectsTheCardsAndNamesTheHeader)
{
    // A3 has no Tipologia, so only a blank filter can list it.
    addCards({{{"Codice", "A1"}, {"Tipologia", "Olio motore"}},
              {{"Codice", "A2"}, {"Tipologia", "Filtri olio"}},
              {{"Codice", "A3"}},
              {{"Codice", "A4"}, {"Tipologia", "Pneumatici"}}});
    // The match is case-insensitive and may fall anywhere in Tipologia, so olio finds Filtri olio.
    // The header keeps the typed text with its case, drops the trailing blank of "olio " and falls
    // back to the all-articles sentence for blank input. A type that matches nothing still names
    // the header and lists no card.
    const struct {
        const char* typed;
        QStringList codes;
        const char* header;
    } cases[] = {
        {"olio", {"A1", "A2"}, "olio"},
        {"OLIO", {"A1", "A2"}, "OLIO"},
        {"olio ", {"A1"}, "olio"},  // searched with its blank: "Filtri olio" ends there
        {"   ", {"A1", "A2", "A3", "A4"}, "Tutti gli articoli in magazzino."},
        {"", {"A1", "A2", "A3", "A4"}, "Tutti gli articoli in magazzino."},
        {"freni", {}, "freni"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        withInventory(QString::fromUtf8(c.typed), [&](TfrmRiepilogo& w) {
            EXPECT_EQ(codes(w), c.codes);
            EXPECT_EQ(w.titTipologia->text(), QString::fromUtf8(c.header));
            // The sentence counts the cards listed, zero included.
            EXPECT_EQ(w.panInfo->text(), QStringLiteral("Il presente inventario contiene %1 articoli.").arg(c.codes.size()));
        });
    }
}

TEST_F(Inventario, TotalIsTheSumOfTheValuesListedRoundedToFourDecimals)
{
    // Values use a decimal comma, and the total shows at least two decimals: 1234,5 becomes
    // 1234,50, while 10,125 keeps its three. 0,1 + 0,2 prints 0,30 with no binary remainder.
    // 999999999999999 twice is 1999999999999998, which at 15 significant digits rounds to
    // 2000000000000000. 1,5E15 is read as a number: 1500000000000000 + 0,5 rounds to
    // 1500000000000000.
    const struct {
        const char* what;
        std::vector<const char*> values;
        const char* total;
    } cases[] = {
        {"two values", {"10,5", "0,25"}, "€ 10,75"},
        {"one decimal completed", {"1234,5"}, "€ 1234,50"},
        {"three decimals kept", {"10,125"}, "€ 10,125"},
        {"a whole sum", {"0,5", "1,5"}, "€ 2,00"},
        {"no long tail of digits", {"0,1", "0,2"}, "€ 0,30"},
        {"no cards", {}, "€ 0,00"},
        // A value that is not a number is listed and left out; the cards after it still count.
        {"a value that is not a number", {"10,5", "x", "0,25"}, "€ 10,75"},
        {"an empty value", {"", "3"}, "€ 3,00"},
        // Past the 15-digit edge: 15 significant digits in plain text, never "2E15".
        {"past 15 digits", {"999999999999999,00", "999999999999999,00"}, "€ 2000000000000000,00"},
        {"a value in exponent form", {"1,5E15", "0,5"}, "€ 1500000000000000,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The archive is removed first so each case lists only its own cards.
        QFile::remove(filePath("Magazzino.pro"));
        std::vector<Card> cards;
        // Codes C0, C1 and so on keep the cards apart; only ValoreGiacenza varies from case to
        // case.
        for (std::size_t i = 0; i < c.values.size(); ++i)
            cards.push_back({{"Codice", QStringLiteral("C%1").arg(i)}, {"ValoreGiacenza", QString::fromUtf8(c.values[i])}});
        addCards(cards);
        withInventory(QString(), [&](TfrmRiepilogo& w) {
            EXPECT_EQ(w.lblTotale->text(), QString::fromUtf8(c.total));
            // A card whose value is not a number is still listed, so the count follows the cards,
            // not the values summed.
            EXPECT_EQ(w.lstRecords->count(), int(c.values.size()));
            EXPECT_EQ(w.panInfo->text(), QStringLiteral("Il presente inventario contiene %1 articoli.").arg(c.values.size()));
        });
    }
}

TEST_F(Inventario, LinesInCourierTwelveSortedWithTheValueUncut)
{
    // ZX-9 is added first but must come second, so the listing is sorted by code rather than left
    // in file order.
    addCards({{{"Codice", "ZX-9"}, {"Marca", "Bosch"}, {"Modello", "S4"}, {"Costo", "12,50"},
               {"QtaGiacenza", "4"}, {"ValoreGiacenza", "50,00"}},
              {{"Codice", "AB-1"}, {"Modello", "Universale"}, {"Costo", "1234567890123,45"},
               {"ValoreGiacenza", "999999999999,99"}}});
    // Layout of a line: code padded to 30, two blanks, brand and model joined by a blank and
    // padded to 40 (with no brand the line keeps the leading blank), cost padded to 12, quantity
    // padded to 12, then the value, which is never padded or cut.
    const QStringList expected{
        Padded("AB-1", 30) + "  " + Padded(" Universale", 40) + QString::fromUtf8("  Costo: € ") +
            Padded("1234567890123,45", 12) + "  Giacenza: " + Padded("", 12) + QString::fromUtf8("  Valore: € ") +
            "999999999999,99",
        Padded("ZX-9", 30) + "  " + Padded("Bosch S4", 40) + QString::fromUtf8("  Costo: € ") + Padded("12,50", 12) +
            "  Giacenza: " + Padded("4", 12) + QString::fromUtf8("  Valore: € ") + "50,00",
    };
    withInventory(QString(), [&](TfrmRiepilogo& w) {
        EXPECT_EQ(w.lines(), expected);
        // 30 + 2 + 40 = 72; "  Costo: € " adds 11 (83), the cost 12 (95), "  Giacenza: " 12 (107),
        // the quantity 12 (119), "  Valore: € " 12 (131), and "50,00" 5, giving 136.
        EXPECT_EQ(w.lines()[1].size(), 131 + 5);
        const QFont f = w.lstRecords->font();
        EXPECT_EQ(f.family(), QStringLiteral("Courier New"));
        // 12 points where the screen has room for a whole line (the screen checks measure it);
        // the tests' screen, 800 pixels wide, has none even at 9 points: the least size, 8.
        EXPECT_EQ(TfrmRiepilogo::PointSizeFor(1000000), 12);
        // ASSERT rather than EXPECT: on a wider screen the 8-point expectation below would not
        // hold, so the test stops here instead.
        ASSERT_GT(QFontMetrics(QFont(f.family(), 9)).horizontalAdvance(w.lines()[1]), w.lstRecords->viewport()->width());
        EXPECT_EQ(w.lstRecords->fontInfo().pointSize(), 8);
        EXPECT_TRUE(w.lstRecords->fontInfo().fixedPitch());
        EXPECT_EQ(w.windowTitle(), QStringLiteral(" Tarvelio 2.0 - Inventario Merce"));
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
        ASSERT_NE(w.imgLogo, nullptr);
        // The logo keeps a fixed 817 by 53 size with a loaded picture.
        EXPECT_EQ(w.imgLogo->size(), QSize(817, 53));
        EXPECT_FALSE(w.imgLogo->pixmap().isNull());
    });
}

TEST_F(Inventario, FindNextAndItsMessageOnAnEmptyList)
{
    withInventory(QString(), [&](TfrmRiepilogo& w) {
        // No card has been written yet, so the find button only reports that there is nothing to
        // search.
        QTest::mouseClick(w.btnTrova, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, Msg::Kind::Information);
        EXPECT_EQ(messages[0].text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    });
    messages.clear();
    // The listing sorts these as A1, A2, A3, at rows 0, 1 and 2.
    addCards({{{"Codice", "A1"}, {"Marca", "Bosch"}}, {{"Codice", "A2"}}, {{"Codice", "A3"}, {"Marca", "BOSCH"}}});
    withInventory(QString(), [&](TfrmRiepilogo& w) {
        w.txtTrova->setText(QStringLiteral("bosch"));
        QList<int> rows;
        // Each call searches from after the current row and wraps round, ignoring case: A1 at row
        // 0, then A3 at row 2, then back to A1. A2 has no brand and is skipped.
        for (int i = 0; i < 3; ++i) {
            w.btnTrovaClick();
            rows << w.lstRecords->currentRow();
        }
        EXPECT_EQ(rows, (QList<int>{0, 2, 0}));
        // Wrapping round to the top shows no message.
        EXPECT_TRUE(messages.empty());
    });
}

TEST_F(Inventario, PrintEndsWithTheHyphensAndTheTotal)
{
    addCards({{{"Codice", "A1"}, {"Tipologia", "Olio motore"}, {"ValoreGiacenza", "1234,5"}},
              {{"Codice", "B2"}, {"Tipologia", "Freni"}, {"ValoreGiacenza", "7"}}});
    // The filter olio keeps A1 only; the print dialog is answered by withInventory's handler,
    // which writes the PDF.
    withInventory(QStringLiteral("olio"), [&](TfrmRiepilogo& w) { QTest::mouseClick(w.btnStampa, Qt::LeftButton); });
    const QString text = PdfText(filePath("inventario.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Inventario merce - Tipologia: olio"))) << qPrintable(text);
    // Positions in the extracted text fix the order: the A1 line, then a run of 26 hyphens, then
    // the total, with 1234,5 printed as 1234,50.
    const int line = text.indexOf(QStringLiteral("A1"));
    const int hyphens = text.indexOf(QString(26, QLatin1Char('-')));
    const int total = text.indexOf(QString::fromUtf8("VALORE TOTALE: € 1234,50"));
    EXPECT_GE(line, 0);
    EXPECT_LT(line, hyphens);
    EXPECT_LT(hyphens, total) << qPrintable(text);
    // B2 has type Freni, so the printout follows the same filter as the screen.
    EXPECT_FALSE(text.contains(QStringLiteral("B2")));
}

TEST_F(Inventario, ArchiveThatCannotBeReadLeavesAnEmptyInventorySilently)
{
    // A directory under the archive's name cannot be read as the archive; the window still opens
    // empty and shows no message.
    ASSERT_TRUE(QDir().mkdir(filePath("Magazzino.pro")));
    withInventory(QString(), [&](TfrmRiepilogo& w) {
        EXPECT_EQ(w.lstRecords->count(), 0);
        EXPECT_EQ(w.lblTotale->text(), QStringLiteral("0,00"));
        EXPECT_EQ(w.panInfo->text(), QStringLiteral("Il presente inventario contiene 0 articoli."));
    });
    EXPECT_TRUE(messages.empty());
}

TEST_F(Inventario, SelectionWindowEmptiesItsTypeShowsHelpAndGoesBackToTheStart)
{
    QWidget start;
    setStartScreen(&start);
    // Reached through the global, which SetUp pointed at this fixture's menu.
    TfrmMenuRiepilogo& menu = *frmMenuRiepilogo;
    OpenFromStartScreen(&menu);
    EXPECT_FALSE(menu.lblAttendere->isVisible());
    QTest::keyClicks(menu.txtTipologia, QStringLiteral("olio"));
    // Hiding and showing the menu clears the type typed before.
    menu.hide();
    menu.show();
    EXPECT_EQ(menu.txtTipologia->text(), QString());

    setModalHandler([&](QDialog* d) {
        if (auto* g = qobject_cast<TfrmGuida*>(d)) helpTitles << g->lblTitolo->text();
        // The inventory's own help icon is clicked from inside its modal, so its help window
        // passes through this same handler.
        if (auto* w = qobject_cast<TfrmRiepilogo*>(d)) QTest::mouseClick(w->imgGuida, Qt::LeftButton);
    });
    QTest::mouseClick(menu.imgGuida, Qt::LeftButton);
    QTest::mouseClick(menu.btnVisualizza, Qt::LeftButton);
    setModalHandler(nullptr);
    // One title from the menu's help icon and one from the inventory window's; both show the same
    // text.
    EXPECT_EQ(helpTitles, QStringList(2, QStringLiteral("Visualizzazione inventario merce.")));

    // The exit icon hides the menu and brings the start screen back.
    QTest::mouseClick(menu.imgEsci, Qt::LeftButton);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(start.isVisible());
    // Cleared because start is a local that ends with this test.
    setStartScreen(nullptr);
}
