/*
 * Exercises the maintenance deadline window through its fixture. The tests cover opening a year's
 * archive, the ordered checks before a save, the fields a saved record holds, loading, New,
 * Duplicate, the printed sheet, the alarm scan on each showing, the pick-only combo boxes, import
 * from the vehicle search and help. DeadlineCard adds fillCard, which puts a complete valid card
 * on screen, and save, which clears the captured messages before calling cmdSalvaClick. The tests
 * read results back through the fixture's cardCount and card helpers and check the message kind,
 * its exact text and where the focus lands.
 */
#include "DeadlineWindowFixture.h"
#include "StandInCard.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/Guida.h"
#include "common/ui/Modal.h"
#include "common/ui/PictureCommand.h"
#include "common/ui/CardWindow.h"
#include "common/report/Report.h"
#include "deadlines/Scadenzario.h"
#include "deadlines/Scadenze.h"
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
using Msg::Kind;

// The exact texts the window shows, compared as whole strings: any change in wording fails the
// tests.
const QString kSaved = QStringLiteral("La scheda corrente \u00E8 stata salvata in archivio.");
const QString kChanged = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kYear = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// Builds the warning for a field left empty or written in the wrong form, with the field's
// description inserted.
QString need(const QString& what)
{
    return QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare ") + what + ".";
}

// Builds the warning for a field whose text is not one of its drop-down entries.
QString choose(const QString& what)
{
    return QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario selezionare ") + what +
           " dal menu a cascata.";
}

class DeadlineCard : public DeadlineWindowFixture {
protected:
    // A complete card on screen: 10 Marzo at 09:30.
    void fillCard()
    {
        // Day 10 of Marzo is a valid date in any year, so only a case's own edit can make the date
        // check fail.
        w->txtGiorno->setEditText("10");
        w->txtMese->setEditText("Marzo");
        w->txtOreApp->setEditText("09");
        w->txtMinutiApp->setEditText("30");
        w->txtAvviso->setText("7");
        w->txtVeicolo->setText("Autovettura");
        w->txtMarca->setText("Fiat");
        w->txtModello->setText("Panda");
        w->txtTarga->setText("AB123CD");
        w->txtManutenzione->setText("Tagliando");
    }
    void save()
    {
        // Cleared first so that checks on the message count see only the boxes raised by this
        // save.
        messages.clear();
        w->cmdSalvaClick();
    }
};
}  // namespace

TEST_F(DeadlineCard, ApriAcceptsFourDigitsOnlyAndOpensANewCardWithoutCreatingTheFile)
{
    // An empty year, three digits, a path and a non-digit each give the same warning, leave the
    // card panel hidden and put the focus back on the year field.
    for (const char* bad : {"", "202", "../x", "20a4"}) {
        SCOPED_TRACE(bad);
        messages.clear();
        openYear(bad);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, Kind::Warning);
        EXPECT_EQ(messages[0].text, kYear);
        EXPECT_TRUE(w->panContainer->isHidden());
        EXPECT_EQ(w->txtAnno, QApplication::focusWidget());
    }
    messages.clear();
    openYear("2031");
    EXPECT_TRUE(messages.empty());
    // The file label joins the fixture folder with the year and .sca.
    EXPECT_EQ(w->lblFile->text(), folder() + "2031.sca");
    EXPECT_EQ(w->lblAnno->text(), "2031");
    EXPECT_EQ(w->windowTitle(), " Tarvelio 2.0 - Scadenzario Manutenzioni anno 2031");
    EXPECT_FALSE(w->panContainer->isHidden());
    EXPECT_TRUE(w->panAvvio->isHidden());
    // A new card starts with hour 00 and cost 0,00.
    EXPECT_EQ(w->txtOreApp->currentText(), "00");
    EXPECT_EQ(w->txtCosto->text(), "0,00");
    // Opening a year does not create its file.
    EXPECT_FALSE(QFile::exists(filePath("2031.sca")));

    // Showing the window again starts on the year panel with the clock's year.
    reshow();
    EXPECT_TRUE(w->panContainer->isHidden());
    EXPECT_EQ(w->txtAnno->text(), "2024");
    // With no year open, the title drops its year suffix.
    EXPECT_EQ(w->windowTitle(), " Tarvelio 2.0 - Scadenzario Manutenzioni");
}

TEST_F(DeadlineCard, SaveChecksInOrder)
{
    // The lines inside these boxes are separated by \n\r\n\r, and the date appears as
    // day/month/year.
    const QString dateBox = QStringLiteral(
        "Attenzione: la data %1 non esiste.\n\r\n\rPer poter salvare la scheda \u00E8 necessario indicare una data "
        "valida.");
    const QString monthBox = QStringLiteral(
        "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
        "Per poter salvare la scheda \u00E8 necessario indicare una data valida.");
    // The cases follow the order of the checks. Each one breaks an otherwise valid card, and where
    // two fields are broken the earlier check wins: an empty hour is reported before short
    // minutes, and an empty plate before a blank maintenance. Field checks come before the
    // month-name and date checks; the date boxes are Plain, not Warning. 25 and 6 followed by a
    // letter O are not list entries. APRILE, a notice of " 007 " and 29 February of a leap year
    // all save.
    struct Case {
        const char* what;
        const char* year;
        std::function<void(TfrmScadenzario*)> edit;
        Kind kind;
        QString message;
        const char* focus;  // the field that gets the focus; null: saved
    } cases[] = {
        {"no day", "2024", [](auto* f) { f->txtGiorno->setEditText(""); }, Kind::Warning,
         need("il giorno della scadenza"), "txtGiorno"},
        {"one-digit day", "2024", [](auto* f) { f->txtGiorno->setEditText("5"); }, Kind::Warning,
         need("il giorno della scadenza usando due cifre"), "txtGiorno"},
        {"no month", "2024", [](auto* f) { f->txtMese->setEditText(""); }, Kind::Warning,
         need("il mese della scadenza"), "txtMese"},
        {"no hour before short minutes", "2024",
         [](auto* f) { f->txtOreApp->setEditText(""); f->txtMinutiApp->setEditText("5"); }, Kind::Warning,
         need("l'ora dell'appuntamento"), "txtOreApp"},
        {"short minutes", "2024", [](auto* f) { f->txtMinutiApp->setEditText("5"); }, Kind::Warning,
         need("i minuti dell'ora dell'appuntamento usando due cifre"), "txtMinutiApp"},
        {"hour outside its list", "2024", [](auto* f) { f->txtOreApp->setEditText("25"); }, Kind::Warning,
         choose("l'ora dell'appuntamento"), "txtOreApp"},
        {"minutes outside their list", "2024", [](auto* f) { f->txtMinutiApp->setEditText("6O"); }, Kind::Warning,
         choose("i minuti dell'ora dell'appuntamento"), "txtMinutiApp"},
        {"no notice", "2024", [](auto* f) { f->txtAvviso->setText(""); }, Kind::Warning,
         need("i giorni di preavviso"), "txtAvviso"},
        {"notice that is no whole number", "2024", [](auto* f) { f->txtAvviso->setText("2 g"); }, Kind::Warning,
         need("i giorni di preavviso usando soltanto cifre"), "txtAvviso"},
        {"plate and maintenance empty", "2024",
         [](auto* f) { f->txtTarga->setText(""); f->txtManutenzione->setText(" "); }, Kind::Warning,
         need("il numero di targa del veicolo"), "txtTarga"},
        {"no maintenance", "2024", [](auto* f) { f->txtManutenzione->setText(""); }, Kind::Warning,
         need("il tipo di manutenzione da effettuare"), "txtManutenzione"},
        {"no month name", "2024", [](auto* f) { f->txtMese->setEditText("Aprilex"); }, Kind::Warning, monthBox,
         "txtMese"},
        {"31 April", "2024",
         [](auto* f) { f->txtGiorno->setEditText("31"); f->txtMese->setEditText("Aprile"); }, Kind::Plain,
         dateBox.arg("31/04/2024"), "txtGiorno"},
        {"29 February of 2023", "2023",
         [](auto* f) { f->txtGiorno->setEditText("29"); f->txtMese->setEditText("Febbraio"); }, Kind::Plain,
         dateBox.arg("29/02/2023"), "txtGiorno"},
        {"year 0000", "0000", [](auto*) {}, Kind::Plain, dateBox.arg("10/03/0000"), "txtGiorno"},
        {"30 APRILE", "2024",
         [](auto* f) { f->txtGiorno->setEditText("30"); f->txtMese->setEditText("APRILE"); }, Kind::Information,
         kSaved, nullptr},
        {"notice 007, at 23:59", "2024",
         [](auto* f) {
             f->txtAvviso->setText(" 007 ");
             f->txtOreApp->setEditText("23");
             f->txtMinutiApp->setEditText("59");
         },
         Kind::Information, kSaved, nullptr},
        {"29 February of 2024", "2024",
         [](auto* f) { f->txtGiorno->setEditText("29"); f->txtMese->setEditText("Febbraio"); }, Kind::Information,
         kSaved, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reopens the year; a card saved by an earlier case is already counted in
        // before.
        openYear(c.year);
        fillCard();
        c.edit(w);
        const int before = cardCount(c.year);
        save();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, c.kind);
        EXPECT_EQ(messages[0].text, c.message);
        // A rejected save adds no record, shows no position and puts the focus on the field named,
        // matched by objectName.
        if (c.focus) {
            EXPECT_EQ(cardCount(c.year), before);
            EXPECT_EQ(w->lblPosizione->text(), "");
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
        } else {
            // An accepted save appends one record and shows its 1-based position.
            ASSERT_EQ(cardCount(c.year), before + 1);
            EXPECT_EQ(w->lblPosizione->text(), QString::number(before + 1));
        }
    }
}

// A click into the cost selects its "0,00": what is typed then is the cost saved.
TEST_F(DeadlineCard, ACostTypedAfterAClickIsTheCostSaved)
{
    openYear("2024");
    fillCard();
    // Return formats the 79 typed as 79,00 before the save reads it.
    QTest::mouseClick(w->txtCosto, Qt::LeftButton);
    QTest::keyClicks(w->txtCosto, "79");
    QTest::keyClick(w->txtCosto, Qt::Key_Return);
    EXPECT_EQ(w->txtCosto->text(), "79,00");
    save();
    ASSERT_EQ(cardCount("2024"), 1);
    EXPECT_EQ(card("2024", 1).value("Costo"), "79,00");
}

TEST_F(DeadlineCard, SavedRecordHoldsTheComposedDateTimeAndFlags)
{
    openYear("2024");
    fillCard();
    // The month is stored as typed, in upper case, while DataScadenza is composed as day/month
    // number/year.
    w->txtMese->setEditText("MARZO");
    // An emptied cost is stored as 0,00.
    w->txtCosto->setText("");
    w->chkEffettuata->setChecked(true);
    // Text typed into txtOfficina is expected under Ricambi, with its blanks trimmed.
    w->txtOfficina->setText(" filtro olio ");
    save();
    ASSERT_EQ(cardCount("2024"), 1);
    const CardRecord r = card("2024", 1);
    const std::pair<const char*, const char*> expected[] = {
        {"Giorno", "10"}, {"Mese", "MARZO"}, {"Anno", "2024"}, {"DataScadenza", "10/03/2024"},
        {"OreApp", "09"}, {"MinutiApp", "30"}, {"Ora", "09:30"}, {"Avviso", "7"},
        {"Ricambi", "filtro olio"}, {"Costo", "0,00"}, {"AppDaConfermare", "No"}, {"Effettuata", "S\u00EC"},
    };
    // Flags are stored as the words Sì and No, and Ora joins hour and minutes with a colon.
    for (const auto& [field, value] : expected) EXPECT_EQ(r.value(field), QString(value)) << field;

    // Changing the flags only overwrites the same record.
    w->chkDaConfermare->setChecked(true);
    // The card already has a position, so this save overwrites that record and shows the
    // changed-message instead of appending.
    save();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kChanged);
    EXPECT_EQ(cardCount("2024"), 1);
    EXPECT_EQ(card("2024", 1).value("AppDaConfermare"), "S\u00EC");
}

TEST_F(DeadlineCard, LoadSetsTheLabelsAndNewCardKeepsThem)
{
    // The record's Anno differs from the archive's year, and Effettuata holds a word that is
    // neither Sì nor No.
    addCard("2024", {{"Giorno", "15"}, {"Mese", "Giugno"}, {"Anno", "2023"}, {"DataScadenza", "15/06/2023"},
                     {"OreApp", "11"}, {"MinutiApp", "45"}, {"Ora", "11:45"}, {"Targa", "ZZ999ZZ"},
                     {"AppDaConfermare", "S\u00EC"}, {"Effettuata", "forse"}});
    openYear("2024");
    w->chkEffettuata->setChecked(true);
    messages.clear();
    w->cmdPrimoClick();
    EXPECT_TRUE(messages.empty());
    // The labels show the record's own Anno, DataScadenza and Ora, not the year that was opened.
    EXPECT_EQ(w->lblAnno->text(), "2023");
    EXPECT_EQ(w->lblData->text(), "15/06/2023");
    EXPECT_EQ(w->lblOra->text(), "11:45");
    EXPECT_EQ(w->txtMese->currentText(), "Giugno");
    EXPECT_TRUE(w->chkDaConfermare->isChecked());
    EXPECT_TRUE(w->chkEffettuata->isChecked());  // neither "Sì" nor "No": left as it was
    EXPECT_EQ(w->lblPosizione->text(), "1");
    // The title keeps the archive's year.
    EXPECT_EQ(w->windowTitle(), " Tarvelio 2.0 - Scadenzario Manutenzioni anno 2024");

    // New clears the fields and the position but keeps the three labels from the last card loaded,
    // and the file name.
    w->cmdNuovoClick();
    EXPECT_EQ(w->lblAnno->text(), "2023");
    EXPECT_EQ(w->lblData->text(), "15/06/2023");
    EXPECT_EQ(w->lblOra->text(), "11:45");
    EXPECT_EQ(w->lblFile->text(), folder() + "2024.sca");
    EXPECT_EQ(w->txtTarga->text(), "");
    EXPECT_EQ(w->txtGiorno->currentText(), "");
    EXPECT_EQ(w->txtMinutiApp->currentText(), "00");
    EXPECT_FALSE(w->chkDaConfermare->isChecked());
    EXPECT_EQ(w->lblPosizione->text(), "");
}

TEST_F(DeadlineCard, DuplicateKeepsAllButDateAndTime)
{
    openYear("2024");
    fillCard();
    messages.clear();
    // A card with no position cannot be duplicated: a warning, and nothing changes.
    w->cmdDuplicaClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Kind::Warning);

    w->chkDaConfermare->setChecked(true);
    save();
    ASSERT_EQ(w->lblPosizione->text(), "1");
    messages.clear();
    // On a saved card, Duplicate clears the position, date and time but keeps everything else,
    // including the flags, and puts the focus on the day.
    w->cmdDuplicaClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Kind::Information);
    EXPECT_EQ(w->lblPosizione->text(), "");
    EXPECT_EQ(w->txtGiorno->currentText(), "");
    EXPECT_EQ(w->txtMese->currentText(), "");
    EXPECT_EQ(w->txtOreApp->currentText(), "00");
    EXPECT_EQ(w->txtMinutiApp->currentText(), "00");
    EXPECT_EQ(w->txtTarga->text(), "AB123CD");
    EXPECT_TRUE(w->chkDaConfermare->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), w->txtGiorno);

    w->txtGiorno->setEditText("20");
    w->txtMese->setEditText("Marzo");
    // The duplicate is appended as a second record, and the first keeps day 10.
    save();
    EXPECT_EQ(cardCount("2024"), 2);
    EXPECT_EQ(card("2024", 1).value("Giorno"), "10");
}

TEST_F(DeadlineCard, SheetOfABlankCard)
{
    openYear("2024");
    const CardSheet s = w->sheet();
    EXPECT_EQ(s.title, "SCHEDA SCADENZA MANUTENZIONE");
    // The sheet has 24 rows. On a blank card the date row holds only the open year after two
    // blanks, and the time row defaults to 00:00.
    ASSERT_EQ(s.rows.size(), 24);
    EXPECT_EQ(s.rows[0], qMakePair(QString("Data scadenza:"), QString("  2024")));
    EXPECT_EQ(s.rows[1], qMakePair(QString("Ora appuntamento:"), QString("00:00")));
    // Row 15 is the cost and row 18 a flag; a blank card gives 0,00 and No.
    EXPECT_EQ(s.rows[15].second, "0,00");
    EXPECT_EQ(s.rows[18].second, "No");
    // Rows 20 to 23 are filler pairs of single blanks.
    for (int i = 20; i < 24; ++i) EXPECT_EQ(s.rows[i], qMakePair(QString(" "), QString(" "))) << i;
}

TEST_F(DeadlineCard, AlarmScansThisYearsArchiveOnEveryShowing)
{
    // The first showing created this year's empty archive and found nothing.
    EXPECT_TRUE(QFile::exists(filePath("2024.sca")));
    // When the archive holds no card, the "none" picture shows, the "present" one is hidden, OK is
    // disabled and no sound plays.
    EXPECT_EQ(cardCount("2024"), 0);
    EXPECT_FALSE(w->imgAssenti->isHidden());
    EXPECT_TRUE(w->imgPresenti->isHidden());
    EXPECT_FALSE(w->btnOK->isEnabled());
    EXPECT_TRUE(sounds.isEmpty());

    // A card counts as imminent when today lies between its deadline minus its notice days and the
    // deadline itself. A deadline one day past, or 31 days ahead with 30 days' notice, is not
    // imminent. Ten days ahead with ten days' notice is imminent, even when marked done. Cards
    // with an impossible date or a notice that is not a number are skipped without stopping the
    // scan.
    struct Case {
        const char* what;
        std::vector<std::map<QString, QString>> cards;
        bool imminent;
    } cases[] = {
        {"overdue and far cards",
         {{{"DataScadenza", "04/03/2024"}, {"Avviso", "5"}}, {{"DataScadenza", "05/04/2024"}, {"Avviso", "30"}}},
         false},
        {"a bad card before an imminent one",
         {{{"DataScadenza", "31/02/2024"}, {"Avviso", "5"}}, {{"DataScadenza", "06/03/2024"}, {"Avviso", "x"}},
          {{"DataScadenza", "15/03/2024"}, {"Avviso", "10"}, {"Effettuata", "S\u00EC"}}},
         true},
        {"a card of another year's archive", {}, false},
    };
    // This card, due today with no notice, would be imminent; it sits in the following year's
    // archive, which the scan never reads.
    addCard("2025", {{"DataScadenza", "05/03/2024"}, {"Avviso", "0"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The current year's archive is rebuilt for each case from that case's cards alone.
        QFile::remove(filePath("2024.sca"));
        for (const auto& values : c.cards) addCard("2024", values);
        // The year field is set to the next year to show that the scan follows the clock's year,
        // not the field.
        w->txtAnno->setText("2025");
        sounds.clear();
        reshow();
        // An imminent card plays the fixture folder's Avviso.mp3 once.
        EXPECT_EQ(sounds, c.imminent ? QStringList{folder() + "Avviso.mp3"} : QStringList());
        EXPECT_EQ(w->imgPresenti->isHidden(), !c.imminent);
        EXPECT_EQ(w->imgAssenti->isHidden(), c.imminent);
        EXPECT_EQ(w->btnOK->isEnabled(), c.imminent);
    }
}

TEST_F(DeadlineCard, CalendarKeepsTheChosenDateAcrossShowings)
{
    // The calendar starts on the clock's day.
    EXPECT_EQ(w->calAppuntamenti->selectedDate(), QDate(2024, 3, 5));
    w->calAppuntamenti->setSelectedDate(QDate(2024, 7, 19));
    openYear("2024");
    reshow();
    // Showing the window again keeps the chosen day but returns to the year panel, with the focus
    // on the year.
    EXPECT_EQ(w->calAppuntamenti->selectedDate(), QDate(2024, 7, 19));
    EXPECT_FALSE(w->panAvvio->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), w->txtAnno);
}

TEST_F(DeadlineCard, PickFieldsTakeNoTypingAndKeepOnlyListedTextOnExit)
{
    openYear("2024");
    w->txtGiorno->setFocus();
    // Typing into the day box is refused: neither 5 nor x reaches it.
    QTest::keyClicks(w->txtGiorno, "5x");
    EXPECT_EQ(w->txtGiorno->currentText(), "");

    struct Case {
        QComboBox* TfrmScadenzario::*field;
        const char* text;
        const char* after;
    } cases[] = {
        {&TfrmScadenzario::txtMese, "Aprile", "Aprile"},
        {&TfrmScadenzario::txtMese, "APRILE", ""},  // the pick rule is case-sensitive
        {&TfrmScadenzario::txtMese, "Aprilex", ""},
        {&TfrmScadenzario::txtGiorno, "31", "31"},
        {&TfrmScadenzario::txtGiorno, "32", ""},
        {&TfrmScadenzario::txtOreApp, "0", ""},  // one digit deleted: empty, not "00"
        {&TfrmScadenzario::txtMinutiApp, "59", "59"},
    };
    // On leaving a combo box, its text is kept only when it matches a list entry exactly; anything
    // else is cleared rather than corrected.
    for (const Case& c : cases) {
        QComboBox* combo = w->*c.field;
        SCOPED_TRACE(combo->objectName().toStdString() + " " + c.text);
        combo->setFocus();
        combo->setEditText(c.text);
        w->txtNote->setFocus();
        EXPECT_EQ(combo->currentText(), c.after);
    }

    // On leaving the cost field, the text is read as a number with a decimal comma and shown with
    // two to four decimals: 0,123456 rounds to 0,1235, and empty or unreadable text becomes 0,00.
    const std::pair<const char*, const char*> costs[] = {{"12", "12,00"}, {"12,5", "12,50"}, {"0,123456", "0,1235"},
                                                         {"", "0,00"}, {",,", "0,00"}};
    for (const auto& [typed, shown] : costs) {
        w->txtCosto->setFocus();
        w->txtCosto->setText(typed);
        w->txtNote->setFocus();
        EXPECT_EQ(w->txtCosto->text(), shown) << typed;
    }
}

TEST_F(DeadlineCard, ImportOpensTheVehicleSearchWhoseWritesKeepThePosition)
{
    addCard("2024", {{"Targa", "OLD"}, {"Giorno", "01"}});
    openYear("2024");
    // Loading the first card gives position 1, which the import must keep.
    w->cmdPrimoClick();
    QString mode;
    {
        // While search is in scope, opening TrovaFlotta calls this lambda with the parent and a
        // mode; it checks the parent and writes two card fields for that mode.
        const StandInPicker search("TrovaFlotta", [&](QWidget* parent, const QString& m) {
            EXPECT_EQ(parent, w);
            mode = m;
            WriteCardField(m, "Targa", "NEW123");
            WriteCardField(m, "Conducente", "Rossi");
        });
        // The click runs inside the block, so search is still in scope when the window opens
        // TrovaFlotta.
        QTest::mouseClick(w->cmdImporta, Qt::LeftButton);
    }
    // The mode is scadenzario. The fields written appear in the window, the loaded card keeps its
    // position, and the card registered for Scadenzario is the window's own card.
    EXPECT_EQ(mode, "scadenzario");
    EXPECT_EQ(w->txtTarga->text(), "NEW123");
    EXPECT_EQ(w->txtConducente->text(), "Rossi");
    EXPECT_EQ(w->lblPosizione->text(), "1");
    EXPECT_EQ(CardForMode("Scadenzario"), w->card());
}

TEST_F(DeadlineCard, YearFieldTakesDigitsAndBothHelpCommandsShowOneText)
{
    w->txtAnno->clear();
    w->txtAnno->setFocus();
    // Only digits are accepted, so 2a0/2.45 leaves 2024.
    QTest::keyClicks(w->txtAnno, "2a0/2.45");
    EXPECT_EQ(w->txtAnno->text(), "2024");
    // Return moves the focus to the open button.
    QTest::keyClick(w->txtAnno, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->btnApri);

    QStringList titles;
    setModalHandler([&](QDialog* d) {
        if (auto* g = qobject_cast<TfrmGuida*>(d)) titles << g->lblTitolo->text();
    });
    // The year panel's help icon and, after a year is opened, the card panel's help command both
    // show the same help title.
    QTest::mouseClick(w->imgGuida, Qt::LeftButton);
    openYear("2024");
    QTest::mouseClick(w->cmdGuida, Qt::LeftButton);
    setModalHandler(nullptr);
    EXPECT_EQ(titles, (QStringList{"Scadenzario Manutenzioni.", "Scadenzario Manutenzioni."}));
}
