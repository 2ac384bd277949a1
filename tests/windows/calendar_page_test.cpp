/*
 * Tests that the deadline window's appointment calendar keeps the chosen day whenever the shown
 * month changes, and that the daily and monthly exports read that day. The arrows, month menu,
 * year field, Page Up/Down, arrow keys and program calls are all checked, and a day the new month
 * lacks becomes that month's last day. The CalendarPage fixture drives Qt's own calendar child
 * widgets, which it finds by object name. Its plates helper runs a start-panel command and
 * collects the plate column of the export window that opens. Cards are added to the 2024 archive
 * before the calendar is moved and the exports are read.
 */
#include "DeadlineWindowFixture.h"
#include "ModalWindow.h"
#include "common/ui/ExportWindow.h"
#include "deadlines/Scadenzario.h"
#include <QAbstractItemModel>
#include <QAction>
#include <QCalendarWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {
class CalendarPage : public DeadlineWindowFixture {
public:
    QCalendarWidget* calendar() const { return w->calAppuntamenti; }
    QToolButton* button(const char* name) const
    {
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot stand in a function that
        // returns a value; the name is streamed so a failure says which button was missing.
        auto* b = calendar()->findChild<QToolButton*>(QLatin1String(name));
        EXPECT_TRUE(b) << name;
        return b;
    }
    void clickArrow(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Picks the month of the menu of the month button, as the user does (1 = January).
    void pickMonth(int month) const
    {
        QToolButton* b = button("qt_calendar_monthbutton");
        // The month button's menu must hold exactly 12 actions, one per month. So pickMonth(4)
        // triggers months[3], April, just as a user click on that entry would.
        ASSERT_TRUE(b->menu());
        const QList<QAction*> months = b->menu()->actions();
        ASSERT_EQ(months.size(), 12);
        months[month - 1]->trigger();
    }
    // Types a year into the year field that the year button opens, then Return.
    void typeYear(const QString& year) const
    {
        // Clicking the year button is what shows the year spin box; the visibility check proves
        // the click opened it and not just that the child exists.
        QTest::mouseClick(button("qt_calendar_yearbutton"), Qt::LeftButton);
        auto* edit = calendar()->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
        ASSERT_TRUE(edit);
        ASSERT_TRUE(edit->isVisible());
        // Selecting all first makes the typed digits replace the shown year instead of being
        // appended to it; Return then commits the year.
        edit->selectAll();
        QTest::keyClicks(edit, year);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void key(Qt::Key k) const
    {
        // Page Up/Down and arrow keys are read by the calendar's table view, so it needs the focus
        // before the key is sent.
        QWidget* view = calendar()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        ASSERT_TRUE(view);
        view->setFocus();
        QTest::keyClick(view, k);
    }
    // The plates that an export opened from the start panel shows.
    QStringList plates(void (TfrmScadenzario::*command)())
    {
        QStringList out;
        // WithModal runs the command, then hands the opened ExportWindow to the inspector. Column
        // 11 of the grid is read as the plate, one entry per row. If no window opens, out stays
        // empty and the EXPECT reports the failure.
        EXPECT_TRUE(WithModal<ExportWindow>([this, command] { (w->*command)(); }, [&out](ExportWindow* e) {
            QAbstractItemModel* m = e->grid()->model();
            for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 11).data().toString();
        }));
        return out;
    }
    void addDeadline(const char* date, const char* mese, const char* plate)
    {
        // The day is the first two characters of the date ("12/11/2024" gives "12"), and the time
        // is fixed at 09:00 for every card.
        addCard("2024", {{"DataScadenza", date}, {"Giorno", QString(date).left(2)}, {"Mese", mese},
                         {"Anno", "2024"}, {"OreApp", "09"}, {"MinutiApp", "00"}, {"Targa", plate}});
    }
};
}  // namespace

TEST_F(CalendarPage, NextMonthArrowMovesTheDateTheDailyAndMonthlyExportsRead)
{
    addDeadline("12/11/2024", "Novembre", "NOVEMBRE12");
    addDeadline("20/11/2024", "Novembre", "NOVEMBRE20");
    addDeadline("12/12/2024", "Dicembre", "DICEMBRE12");
    addDeadline("03/12/2024", "Dicembre", "DICEMBRE03");
    // Starting on 12 November, the daily export must show only the card of that day, not the one
    // of 20 November.
    calendar()->setSelectedDate(QDate(2024, 11, 12));
    EXPECT_EQ(plates(&TfrmScadenzario::btnGiornoClick), QStringList{"NOVEMBRE12"});

    // The next-month arrow moves the selection itself: 12 November becomes 12 December. The daily
    // export then finds DICEMBRE12, and the monthly export lists both December cards by day (03
    // before 12), though they were added the other way round.
    clickArrow("qt_calendar_nextmonth");
    EXPECT_EQ(calendar()->monthShown(), 12);
    EXPECT_EQ(calendar()->selectedDate(), QDate(2024, 12, 12));
    EXPECT_EQ(plates(&TfrmScadenzario::btnGiornoClick), QStringList{"DICEMBRE12"});
    EXPECT_EQ(plates(&TfrmScadenzario::btnMeseClick), (QStringList{"DICEMBRE03", "DICEMBRE12"}));

    // Going back restores 12 November, and the monthly export returns both November cards.
    clickArrow("qt_calendar_prevmonth");
    EXPECT_EQ(calendar()->selectedDate(), QDate(2024, 11, 12));
    EXPECT_EQ(plates(&TfrmScadenzario::btnMeseClick), (QStringList{"NOVEMBRE12", "NOVEMBRE20"}));
}

TEST_F(CalendarPage, EveryWayOfTurningThePageTakesTheSameDayOrTheMonthsLast)
{
    // Each case names the way the page is turned, the start date, the action and the date that
    // must be selected afterwards. For example, 31 January moves to 29 February in 2024 but to 28
    // February in 2023. The year field takes 29 February 2024 to 28 February 2025. The Right key
    // on 30 April moves to 1 May, turning the page by moving the day.
    const struct {
        const char* what;
        QDate from;
        std::function<void(CalendarPage*)> turn;
        QDate to;
    } cases[] = {
        {"next arrow, 31st into February of a leap year", {2024, 1, 31},
         [](CalendarPage* t) { t->clickArrow("qt_calendar_nextmonth"); }, {2024, 2, 29}},
        {"next arrow, 31st into February", {2023, 1, 31},
         [](CalendarPage* t) { t->clickArrow("qt_calendar_nextmonth"); }, {2023, 2, 28}},
        {"previous arrow, 31st into November", {2024, 12, 31},
         [](CalendarPage* t) { t->clickArrow("qt_calendar_prevmonth"); }, {2024, 11, 30}},
        {"previous arrow across the year", {2024, 1, 15},
         [](CalendarPage* t) { t->clickArrow("qt_calendar_prevmonth"); }, {2023, 12, 15}},
        {"month menu", {2024, 3, 31}, [](CalendarPage* t) { t->pickMonth(4); }, {2024, 4, 30}},
        {"year field", {2024, 2, 29}, [](CalendarPage* t) { t->typeYear("2025"); }, {2025, 2, 28}},
        {"Page Down", {2024, 1, 31}, [](CalendarPage* t) { t->key(Qt::Key_PageDown); }, {2024, 2, 29}},
        {"Page Up", {2024, 3, 10}, [](CalendarPage* t) { t->key(Qt::Key_PageUp); }, {2024, 2, 10}},
        {"arrow key past the month's end", {2024, 4, 30}, [](CalendarPage* t) { t->key(Qt::Key_Right); }, {2024, 5, 1}},
        {"showing another page from the program", {2024, 5, 20},
         [](CalendarPage* t) { t->calendar()->setCurrentPage(2026, 9); }, {2026, 9, 20}},
        {"picking a day of another month", {2024, 5, 20},
         [](CalendarPage* t) { t->calendar()->setSelectedDate(QDate(2024, 8, 3)); }, {2024, 8, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calendar()->setSelectedDate(c.from);
        // This guard ensures a start date the calendar refused cannot pass a case by accident.
        ASSERT_EQ(calendar()->selectedDate(), c.from);
        c.turn(this);
        EXPECT_EQ(calendar()->selectedDate(), c.to);
        // The shown page must follow the selected date, not only the date itself.
        EXPECT_EQ(calendar()->yearShown(), c.to.year());
        EXPECT_EQ(calendar()->monthShown(), c.to.month());
    }
}
