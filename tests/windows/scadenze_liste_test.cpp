/*
 * Drives the deadline card's three summary lists, its search window and the list fill through the
 * real windows, checking which cards each one shows and what picking a line loads into the card.
 * Each test stores cards with add, opens a year on the card window w, then runs a card command
 * through with, which hands the modal window that command opens to a check while it is shown.
 * Lines are compared by the plate read from a fixed column of each list line, and changes to the
 * card are read back from the stored archive.
 */
#include "DeadlineWindowFixture.h"
#include "ListLines.h"
#include "ModalWindow.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/ui/LineList.h"
#include "common/ui/Modal.h"
#include "deadlines/Confermati.h"
#include "deadlines/DaConfermare.h"
#include "deadlines/NonConfermati.h"
#include "deadlines/Scadenzario.h"
#include "deadlines/Scadenze.h"
#include "deadlines/TrovaScadenzario.h"
#include <QCheckBox>
#include <QGuiApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

namespace {
// Adds helpers that store cards by plate and flags and that read the plates back out of a list.
class DeadlineLists : public DeadlineWindowFixture {
protected:
    // Opens a window from a command of the card and runs act on it while it is shown.
    template <class W>
    void with(void (TfrmScadenzario::*command)(), const std::function<void(W*)>& act)
    {
        // The check fails unless WithModal reports true for the window of type W that the command
        // opens; act runs while that window is shown.
        EXPECT_TRUE(WithModal<W>([this, command] { (w->*command)(); }, act));
    }
    // A card that shows as plate in its line.
    int add(const QString& year, const QString& plate, const QString& confirm, const QString& done,
            std::map<QString, QString> more = {})
    {
        // The three fields are set after more is taken, so a plate or flag also given in more is
        // replaced by the arguments.
        more["Targa"] = plate;
        more["AppDaConfermare"] = confirm;
        more["Effettuata"] = done;
        return addCard(year, more);
    }
    static QStringList Plates(const LineList* l)
    {
        QStringList out;
        // Each list line holds the plate in the 12 characters starting at column 37, and trimming
        // drops its padding: columns 37 to 48 holding A1 and ten blanks give A1.
        for (const QString& line : Lines(l)) out << line.mid(37, 12).trimmed();
        return out;
    }
};
}  // namespace

TEST_F(DeadlineLists, EachListTakesItsExactFlagFromTheOpenYear)
{
    // Flags are compared exactly: yes is an upper-case S with an accented i, so E5's lower-case
    // form does not count as yes.
    const QString yes = QStringLiteral("S\u00EC");
    add("2024", "A1", yes, "No");
    add("2024", "B2", "No", yes);
    add("2024", "C3", "No", "forse");
    add("2024", "D4", yes, yes);
    add("2024", "E5", QStringLiteral("s\u00EC"), "No");
    add("2023", "F6", yes, "No");  // another year
    openYear("2024");

    struct Case {
        void (TfrmScadenzario::*command)();
        QString caption;
        QStringList plates;
    } cases[] = {
        {&TfrmScadenzario::cmdDaConfermareClick, " Riepilogo appuntamenti da confermare", {"A1", "D4"}},
        {&TfrmScadenzario::cmdDaEffettuareClick, " Riepilogo manutenzioni da effettuare", {"A1", "E5"}},
        {&TfrmScadenzario::cmdEffettuateClick, " Riepilogo manutenzioni effettuate", {"B2", "D4"}},
    };
    // Traced: the to-confirm list takes AppDaConfermare equal to yes (A1, D4, not E5); the to-do
    // list takes Effettuata equal to No (A1, E5, not C3's other value); the done list takes
    // Effettuata equal to yes (B2, D4). F6, from 2023, is in none of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        with<ListWindow>(c.command, [&](ListWindow* l) {
            EXPECT_EQ(l->windowTitle(), c.caption);
            EXPECT_EQ(Plates(l->lstRecords), c.plates);
        });
    }
}

TEST_F(DeadlineLists, EachListShowsItsOwnBannerAboveTheList)
{
    openYear("2024");
    std::vector<QImage> banners;
    for (auto command : {&TfrmScadenzario::cmdDaConfermareClick, &TfrmScadenzario::cmdDaEffettuareClick,
                         &TfrmScadenzario::cmdEffettuateClick}) {
        with<ListWindow>(command, [&](ListWindow* l) {
            SCOPED_TRACE(l->windowTitle().toStdString());
            auto* logo = l->findChild<QLabel*>(QStringLiteral("imgLogo"));
            ASSERT_TRUE(logo);
            EXPECT_TRUE(logo->isVisible());
            // The label and its picture are both 817 by 53, so the picture is shown unscaled, and
            // its bottom edge lies above the top of the search field.
            EXPECT_EQ(logo->size(), QSize(817, 53));
            EXPECT_EQ(logo->pixmap().size(), QSize(817, 53));
            EXPECT_LT(logo->geometry().bottom(), l->txtTrova->mapTo(l, QPoint(0, 0)).y());
            banners.push_back(logo->pixmap().toImage());
        });
    }
    // The three images differ pairwise, which shows that each list has its own banner.
    ASSERT_EQ(banners.size(), 3u);
    EXPECT_NE(banners[0], banners[1]);
    EXPECT_NE(banners[1], banners[2]);
    EXPECT_NE(banners[0], banners[2]);
}

TEST_F(DeadlineLists, PickLoadsTheLastCardWithTheLineWhateverItsFlag)
{
    const QString yes = QStringLiteral("S\u00EC");
    add("2024", "AA111AA", "No", yes, {{"Note", "prima"}});
    add("2024", "AA111AA", "No", "No", {{"Note", "seconda"}, {"Giorno", "07"}, {"Anno", "2024"}});
    openYear("2024");
    // Both cards share a plate but only the first is done, so the done list shows one line;
    // picking it must close the list and load the second card, the last with that plate, even
    // though its flag is No.
    with<TfrmNonConfermati>(&TfrmScadenzario::cmdEffettuateClick, [&](TfrmNonConfermati* l) {
        ASSERT_EQ(l->lstRecords->count(), 1);
        DoubleClick(l->lstRecords, 0);
        EXPECT_FALSE(l->isVisible());
    });
    EXPECT_EQ(w->txtNote->text(), "seconda");
    EXPECT_EQ(w->txtGiorno->currentText(), "07");
    EXPECT_FALSE(w->chkEffettuata->isChecked());
    // Position 2 confirms that the later card was loaded.
    EXPECT_EQ(w->lblPosizione->text(), "2");

    // A save then overwrites that card.
    w->txtGiorno->setEditText("08");
    w->txtMese->setEditText("Maggio");
    w->txtOreApp->setEditText("10");
    w->txtMinutiApp->setEditText("00");
    w->txtAvviso->setText("1");
    for (QLineEdit* e : {w->txtVeicolo, w->txtMarca, w->txtModello, w->txtManutenzione}) e->setText("x");
    messages.clear();
    w->cmdSalvaClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    // Day 08, month Maggio and the open year 2024 give the stored date 08/05/2024; the count
    // staying at 2 shows that card 2 was overwritten and no card was added.
    EXPECT_EQ(cardCount("2024"), 2);
    EXPECT_EQ(card("2024", 2).value("DataScadenza"), "08/05/2024");
}

TEST_F(DeadlineLists, EmptyYearGivesAnEmptyListAndCreatesTheFile)
{
    // No card was added for 2019, so its archive starts empty.
    openYear("2019");
    with<TfrmDaConfermare>(&TfrmScadenzario::cmdDaConfermareClick, [&](TfrmDaConfermare* l) {
        EXPECT_EQ(l->lstRecords->count(), 0);
        messages.clear();
        // Searching an empty list gives a single message and runs no search.
        QTest::mouseClick(l->btnTrova, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Ricerca non applicabile: la lista non contiene nessuna voce.");
    });
    // Opening the list creates the year's .sca file even when it holds no card.
    EXPECT_TRUE(QFile::exists(filePath("2019.sca")));
}

TEST_F(DeadlineLists, SearchMatchesDateAndTimeOfTheOpenYearAndPicksInItsMode)
{
    add("2024", "MAR0930", "No", "No", {{"DataScadenza", "10/03/2024"}, {"Ora", "09:30"}, {"Note", "uno"}});
    add("2024", "MAR1405", "No", "No", {{"DataScadenza", "10/03/2024"}, {"Ora", "14:05"}});
    add("2024", "APR0915", "No", "No", {{"DataScadenza", "10/04/2024"}, {"Ora", "09:15"}});
    add("2023", "OLD0930", "No", "No", {{"DataScadenza", "10/03/2023"}, {"Ora", "09:30"}});
    openYear("2024");

    with<TfrmTrovaScadenzario>(&TfrmScadenzario::cmdTrovaClick, [&](TfrmTrovaScadenzario* s) {
        EXPECT_EQ(s->windowTitle(), " Trova scadenze manutenzioni in archivio");
        // lblMemory names the caller mode; with Scadenzario, a pick loads the card into w.
        EXPECT_EQ(s->lblMemory->text(), "Scadenzario");
        EXPECT_EQ(s->lblTrovate->text(), "Il presente elenco contiene 0 schede.");
        // Date and time match as parts of the text: /03/ and 09: pick only MAR0930, because
        // MAR1405 differs in hour, APR0915 in month and OLD0930 is in 2023.
        QTest::keyClicks(s->findChild<QLineEdit*>("txtData"), "/03/");
        QTest::keyClicks(s->findChild<QLineEdit*>("txtOra"), "09:");
        QTest::mouseClick(s->btnCerca, Qt::LeftButton);
        EXPECT_EQ(Plates(s->lstRecords), QStringList{"MAR0930"});
        EXPECT_EQ(s->lblTrovate->text(), "Il presente elenco contiene 1 schede.");
        DoubleClick(s->lstRecords, 0);
    });
    EXPECT_EQ(w->txtTarga->text(), "MAR0930");
    EXPECT_EQ(w->txtNote->text(), "uno");
    EXPECT_EQ(w->lblPosizione->text(), "1");

    // Another caller mode lists but writes nothing.
    w->cmdNuovoClick();
    with<TfrmTrovaScadenzario>(&TfrmScadenzario::cmdTrovaClick, [&](TfrmTrovaScadenzario* s) {
        // The mode is compared with case, so the lower-case name is another mode: empty filters
        // list all three 2024 cards, and the pick leaves the new blank card untouched.
        s->lblMemory->setText("scadenzario");
        QTest::mouseClick(s->btnCerca, Qt::LeftButton);
        EXPECT_EQ(s->lstRecords->count(), 3);
        DoubleClick(s->lstRecords, 0);
    });
    EXPECT_EQ(w->txtTarga->text(), "");
    EXPECT_EQ(w->lblPosizione->text(), "");
}

namespace {
// A list that notes the cursor while it tests the cards.
class CursorNotingList : public TfrmDaConfermare {
public:
    using TfrmDaConfermare::TfrmDaConfermare;
    // Filled from inside the const listed override, hence mutable; it gets one shape for each card
    // tested.
    mutable QList<Qt::CursorShape> shapes;  // a small archive is read by the calling thread alone

protected:
    bool listed(const CardRecord& r) const override
    {
        const QCursor* c = QGuiApplication::overrideCursor();
        // When no override cursor is set, the arrow is recorded.
        shapes << (c ? c->shape() : Qt::ArrowCursor);
        return TfrmDaConfermare::listed(r);
    }
};
}  // namespace

TEST_F(DeadlineLists, TheFillShowsTheWaitCursorAndPutsItBack)
{
    add("2024", "A1", "No", "No");
    add("2024", "B2", "No", "No");
    openYear("2024");
    // An empty modal handler lets runModal return with no interaction once the fill has run.
    setModalHandler([](QDialog*) {});
    CursorNotingList l(w);
    runModal(&l);
    setModalHandler(nullptr);
    // Two cards give two calls, each under the wait cursor, and no override cursor stays set
    // afterwards.
    EXPECT_EQ(l.shapes, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
