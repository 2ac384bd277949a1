/*
 * Tests ListWindow through two subclasses over an archive "Prova.pro" of supplier-layout cards.
 * TestSearch is in caller mode, with three criteria fields and a count text. TestList has no
 * criteria and keeps only cards marked for recontact, throwing on the card named GUASTA. Both
 * subclasses turn each card into the same 12-column line, and they record every pick with its
 * mode, card number, Ditta and the cursor shown at that moment. The tests append cards through the
 * fixture, drive the window with clicks and keys, and then check the lines, the panels, the focus,
 * the picks and the messages collected by ProgramFixture.
 */
#include "Cards.h"
#include "ListLines.h"
#include "ScanInParts.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/text.h"
#include "common/ui/LineList.h"
#include "common/ui/ListWindow.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <map>

// A search window and a list window over the supplier archive that record their picks.
namespace {
// Find keys handed to the windows through findKey. The tests show each window empties its key when
// it is shown.
QString gSearchKey;
QString gListKey;

// One entry for each call of pick, in call order.
struct Picked {
    QString mode;
    int number;
    QString ditta;
    Qt::CursorShape cursor;  // the cursor while the card was picked
};

// The shape of the override cursor, or the arrow when none is set.
Qt::CursorShape CursorNow()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

// Ditta padded or cut to 12 columns, then "| " and the trimmed note. For example, "Rossi a" gets
// five spaces: "Rossi a     | ".
QString TestLine(const CardRecord& r) { return PadCut(r.value("Ditta"), 12) + "| " + Trim(r.value("Note")); }

class TestSearch : public ListWindow {
public:
    std::vector<Picked> picked;
    TestSearch() : ListWindow(Setup(), nullptr) {}
    // Each criterion names its field's object, its label and the card field it matches.
    static ListWindowSetup Setup()
    {
        ListWindowSetup s;
        s.caption = " Prova";
        s.archive = ArchiveDescription(QStringLiteral("Prova.pro"), FornitoreLayout());
        s.findKey = &gSearchKey;
        s.printTitle = "Prova";
        s.criteria = {{"txtDitta", "Ditta:", "Ditta"}, {"txtComuneRes", "Città:", "ComuneRes"}, {"txtNote", "Note:", "Note"}};
        s.callerMode = true;
        return s;
    }

protected:
    QString listLine(const CardRecord& r) const override { return TestLine(r); }
    // Text for lblTrovate, for example "trovate 2".
    QString countText(int n) const override { return QString("trovate %1").arg(n); }
    void pick(const QString& mode, const CardRecord& r, int number) override
    {
        picked.push_back({mode, number, r.value("Ditta"), CursorNow()});
    }
};

class TestList : public ListWindow {
public:
    std::vector<Picked> picked;
    TestList() : ListWindow(Setup(), nullptr) {}
    static ListWindowSetup Setup()
    {
        // Starts from the search setup, then drops the criteria, turns caller mode off and uses
        // its own find key.
        ListWindowSetup s = TestSearch::Setup();
        s.criteria.clear();
        s.callerMode = false;
        s.findKey = &gListKey;
        // Lists a card only when its trimmed DaRicontattare is "Sì". It throws for GUASTA, which
        // stands for a card the filter cannot judge.
        s.listed = [](const CardRecord& r) {
            if (r.value("Ditta") == "GUASTA") throw ArchiveError("unreadable");
            return Trim(r.value("DaRicontattare")) == "Sì";
        };
        return s;
    }

protected:
    QString listLine(const CardRecord& r) const override { return TestLine(r); }
    void pick(const QString& mode, const CardRecord& r, int number) override
    {
        picked.push_back({mode, number, r.value("Ditta"), CursorNow()});
    }
};

class ListWindowTest : public ProgramFixture {
protected:
    void addCard(const std::map<QString, QString>& values)
    {
        // Appends to the archive file, so card numbers follow the order of the calls, starting at
        // 1.
        CardArchive("Prova.pro", FornitoreLayout()).append(MakeRecord(FornitoreLayout(), values));
    }
    // Two cards to list, one not, then a card the list cannot judge (TestList) and one after it.
    void addCardsWithAFailingOne()
    {
        // Numbered 1 Zeta, 2 Nessuno, 3 Alfa, 4 GUASTA, 5 Dopo. Dopo is never listed, because the
        // fill stops at card 4.
        addCard({{"Ditta", "Zeta"}, {"DaRicontattare", "Sì"}});
        addCard({{"Ditta", "Nessuno"}, {"DaRicontattare", "No"}});
        addCard({{"Ditta", "Alfa"}, {"DaRicontattare", "Sì"}});
        addCard({{"Ditta", "GUASTA"}, {"DaRicontattare", "Sì"}});
        addCard({{"Ditta", "Dopo"}, {"DaRicontattare", "Sì"}});
    }
    // Criteria left at their defaults are empty. The click on Cerca runs the search.
    void search(TestSearch& w, const QString& ditta, const QString& comune = {}, const QString& note = {})
    {
        w.show();
        w.findChild<QLineEdit*>("txtDitta")->setText(ditta);
        w.findChild<QLineEdit*>("txtComuneRes")->setText(comune);
        w.findChild<QLineEdit*>("txtNote")->setText(note);
        QTest::mouseClick(w.btnCerca, Qt::LeftButton);
    }
};
}  // namespace

TEST_F(ListWindowTest, SearchListsMatchingCardsSortedInCourierAndSwitchesPanels)
{
    addCard({{"Ditta", "rossi b"}, {"ComuneRes", "Milano"}});
    addCard({{"Ditta", "Verdi"}, {"ComuneRes", "Milano"}});
    addCard({{"Ditta", "Rossi a"}, {"ComuneRes", "Milano"}});
    addCard({{"Ditta", "Rossi c"}, {"ComuneRes", "Roma"}});
    TestSearch w;
    w.show();
    EXPECT_TRUE(w.panAvvio->isVisible());
    EXPECT_FALSE(w.panContainer->isVisible());
    EXPECT_EQ(w.focusWidget(), w.findChild<QLineEdit*>("txtDitta"));

    // "Rossi c" is excluded by "MI". The blank note restricts nothing, and "ros" also matches the
    // lower-case "rossi b".
    search(w, "ros", "MI", "   ");
    EXPECT_EQ(w.lblConta->text(), "2");
    EXPECT_EQ(Lines(w.lstRecords), (QStringList{"Rossi a     | ", "rossi b     | "}));
    EXPECT_EQ(w.lblTrovate->text(), "trovate 2");
    EXPECT_FALSE(w.panAvvio->isVisible());
    EXPECT_TRUE(w.panContainer->isVisible());
    EXPECT_EQ(w.focusWidget(), w.txtTrova);
    // The lines show the list's font and text colour.
    EXPECT_EQ(w.lstRecords->font().family(), "Courier New");
    EXPECT_EQ(w.lstRecords->font().pointSize(), 11);
    EXPECT_EQ(w.lstRecords->palette().color(QPalette::Text), QColor(0, 0, 0, 255));
    // The row width from the setup's row size.
    EXPECT_EQ(w.lstRecords->rowSize().width(), 1400);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ListWindowTest, ALineLongerThanTheUsualWidthCanBeScrolledToItsEnd)
{
    addCard({{"Ditta", "Breve"}, {"Note", "corta"}});
    // Twenty-two repeats make a note much longer than the usual row, so the row must widen to the
    // text.
    addCard({{"Ditta", "Lunga"}, {"Note", QString("nota lunga ").repeated(22).trimmed()}});
    TestSearch w;
    w.resize(800, 500);
    search(w, "");
    LineList* list = w.lstRecords;
    ASSERT_EQ(list->count(), 2);
    ASSERT_TRUE(list->text(1).startsWith("Lunga"));
    // The width of the text in the list's own font. Each row, and the scroll range, must reach it.
    const int textWidth = QFontMetrics(list->font()).horizontalAdvance(list->text(1));
    EXPECT_GE(list->rowSize().width(), textWidth);
    for (int i = 0; i < list->count(); ++i) EXPECT_GE(list->rowRect(i).width(), textWidth);
    QTest::qWait(0);
    EXPECT_GE(list->horizontalScrollBar()->maximum() + list->viewport()->width(), textWidth);
}

TEST_F(ListWindowTest, ReturnCyclesThroughTheCriteriaAndFocusRectanglesFollow)
{
    TestSearch w;
    w.show();
    QApplication::setActiveWindow(&w);
    auto* ditta = w.findChild<QLineEdit*>("txtDitta");
    auto* comune = w.findChild<QLineEdit*>("txtComuneRes");
    auto* note = w.findChild<QLineEdit*>("txtNote");
    // Return moves the focus to the next criterion. From the last criterion it wraps to the first
    // without searching, and the eff frame of the focused field is the one shown.
    QTest::keyClick(ditta, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), comune);
    QTest::keyClick(comune, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), note);
    EXPECT_TRUE(w.findChild<QWidget*>("effNote")->isVisible());
    EXPECT_FALSE(w.findChild<QWidget*>("effDitta")->isVisible());
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), ditta);
    EXPECT_TRUE(w.panAvvio->isVisible());  // Return searched nothing
}

TEST_F(ListWindowTest, SearchFailureShowsThePlainAccessErrorAndStaysOnTheCriteria)
{
    // A directory in place of the archive file makes the open fail.
    ASSERT_TRUE(QDir(folder()).mkdir("Prova.pro"));  // cannot be opened as a file
    TestSearch w;
    search(w, "x");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
    EXPECT_EQ(messages[0].text, kAccessError);
    EXPECT_TRUE(w.panAvvio->isVisible());
    // The wait label shown by the press stays up after the failure.
    EXPECT_TRUE(w.lblAttendere->isVisible());
    EXPECT_FALSE(w.panContainer->isVisible());
}

TEST_F(ListWindowTest, WaitLabelIsShownOnMouseDownBeforeTheSearch)
{
    TestSearch w;
    w.show();
    EXPECT_FALSE(w.lblAttendere->isVisible());
    // Pressing shows the wait label while the start panel is still up; the search itself runs on
    // release.
    QTest::mousePress(w.btnCerca, Qt::LeftButton);
    EXPECT_TRUE(w.lblAttendere->isVisible());
    EXPECT_TRUE(w.panAvvio->isVisible());
    QTest::mouseRelease(w.btnCerca, Qt::LeftButton);
    EXPECT_TRUE(w.panContainer->isVisible());
}

TEST_F(ListWindowTest, PickAppliesEveryEqualLineInFileOrderWithTheTrimmedMode)
{
    // Cards 1 and 3 make the same line, "Rossi       | uguale". Card 2 does not match "rossi".
    addCard({{"Ditta", "Rossi"}, {"Note", "uguale"}, {"ComuneRes", "Roma"}});
    addCard({{"Ditta", "Bianchi"}});
    addCard({{"Ditta", "Rossi"}, {"Note", "uguale"}, {"ComuneRes", "Milano"}});
    TestSearch w;
    // Padded on purpose: the mode passed to pick is this text trimmed.
    w.lblMemory->setText("  fornitori ");
    search(w, "rossi");
    ASSERT_EQ(w.lstRecords->count(), 2);
    // Double-clicking one of the two equal lines picks both cards, in file order, 1 then 3.
    DoubleClick(w.lstRecords, 1);
    ASSERT_EQ(w.picked.size(), 2u);
    EXPECT_EQ(w.picked[0].number, 1);
    EXPECT_EQ(w.picked[1].number, 3);
    EXPECT_EQ(w.picked[1].mode, "fornitori");
    // The pick reads the whole archive under the wait cursor, put back when it is done.
    EXPECT_EQ(w.picked[0].cursor, Qt::WaitCursor);
    EXPECT_EQ(w.picked[1].cursor, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.lstRecords->count(), 0);  // closing empties the list
}

TEST_F(ListWindowTest, PickWithNoSelectionOrAFailingArchiveClosesSilently)
{
    addCard({{"Ditta", "Rossi"}});
    {
        TestSearch w;
        search(w, "");
        // With nothing selected, the double click picks nothing and only closes the window.
        w.lstRecords->clearSelection();
        w.lstRecordsDblClick();
        EXPECT_TRUE(w.picked.empty());
        EXPECT_FALSE(w.isVisible());
    }
    {
        TestSearch w;
        search(w, "");
        w.lstRecords->setCurrentRow(0);
        // Swapping the archive for a directory after listing makes the pick's reading fail. The
        // window still closes, with no message.
        ASSERT_TRUE(QFile::remove(filePath("Prova.pro")));
        ASSERT_TRUE(QDir(folder()).mkdir("Prova.pro"));
        w.lstRecordsDblClick();
        EXPECT_TRUE(w.picked.empty());
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ListWindowTest, FindNextInTheWindow)
{
    for (const char* d : {"alfa", "beta rossi", "gamma", "rossi"}) addCard({{"Ditta", d}});
    TestSearch w;
    // Set before the window is shown, to check that showing empties it.
    gSearchKey = "rossi";
    search(w, "");
    EXPECT_EQ(gSearchKey, "");  // emptied when shown
    EXPECT_EQ(w.selectedRow(), -1);

    w.txtTrova->setText("zeta");  // no selection: item 0 is selected even when nothing is found
    w.btnTrovaClick();
    EXPECT_EQ(w.selectedRow(), 0);
    // The search ignores case and matches inside the line: "ROSSI" finds row 1, "beta rossi", then
    // row 3, then wraps back to row 1.
    w.txtTrova->setText("ROSSI");
    w.btnTrovaClick();
    EXPECT_EQ(w.selectedRow(), 1);
    w.btnTrovaClick();
    EXPECT_EQ(w.selectedRow(), 3);
    w.btnTrovaClick();
    EXPECT_EQ(w.selectedRow(), 1);
    // An empty search text leaves the selection where it was.
    w.txtTrova->setText("");
    w.btnTrovaClick();
    EXPECT_EQ(w.selectedRow(), 1);
    EXPECT_EQ(gSearchKey, "");
    EXPECT_TRUE(messages.empty());

    // Return in the find field moves the focus to the Trova button.
    QTest::keyClick(w.txtTrova, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.btnTrova);
}

TEST_F(ListWindowTest, ListWindowFillsWhenShownAndStopsSilentlyAtAFailure)
{
    addCardsWithAFailingOne();
    TestList w;
    // Built without criteria and without caller mode, this window has no start panel, no memory
    // label and no count label.
    EXPECT_EQ(w.panAvvio, nullptr);
    EXPECT_EQ(w.lblMemory, nullptr);
    EXPECT_EQ(w.findChild<QLabel*>("lblTrovate"), nullptr);
    gListKey = "x";
    w.show();
    EXPECT_EQ(gListKey, "");
    // Nessuno is filtered out. GUASTA throws, so Dopo is never read, and no message is shown. The
    // rest is sorted.
    EXPECT_EQ(Lines(w.lstRecords), (QStringList{"Alfa        | ", "Zeta        | "}));
    EXPECT_EQ(w.focusWidget(), w.txtTrova);
    EXPECT_TRUE(messages.empty());

    // Row 0, "Alfa", is card 3. The mode is empty because there is no memory label.
    DoubleClick(w.lstRecords, 0);
    ASSERT_EQ(w.picked.size(), 1u);
    EXPECT_EQ(w.picked[0].number, 3);
    EXPECT_EQ(w.picked[0].mode, "");
}

// A large archive is read in parts by several threads (forced here on a small one): the list,
// its stop at a failure and the picks are those of a reading in one go.
TEST_F(ListWindowTest, ArchiveReadInPartsListsAndPicksAsInOneGo)
{
    const ForcedScanParts parts(3);
    // Parts of two cards: the failure comes in the second part, after a card it lists.
    addCardsWithAFailingOne();
    {
        TestList w;
        w.show();
        EXPECT_EQ(Lines(w.lstRecords), (QStringList{"Alfa        | ", "Zeta        | "}));
    }
    // Without the failing card: every part listed; a line that two cards show picks both, in
    // file order, so the later one is what a card window keeps.
    QFile::remove(filePath("Prova.pro"));
    const char* const names[] = {"Beta", "Alfa", "Gamma", "Delta", "Epsilon", "Alfa", "Zeta"};
    for (const char* name : names) addCard({{"Ditta", name}, {"DaRicontattare", "Sì"}});
    TestList w;
    w.show();
    EXPECT_EQ(Lines(w.lstRecords),
              (QStringList{"Alfa        | ", "Alfa        | ", "Beta        | ", "Delta       | ", "Epsilon     | ",
                           "Gamma       | ", "Zeta        | "}));
    // Row 0 is one of the two "Alfa" lines, so cards 2 and 6 are picked, in that order.
    DoubleClick(w.lstRecords, 0);
    ASSERT_EQ(w.picked.size(), 2u);
    EXPECT_EQ(w.picked[0].number, 2);
    EXPECT_EQ(w.picked[1].number, 6);
    EXPECT_EQ(w.picked[1].cursor, Qt::WaitCursor);
}
