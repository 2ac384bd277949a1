/*
 * Tests the deadline rules on Scadenza records that the Deadline helper builds from name/value
 * pairs. The rules cover when a deadline counts as imminent, how month names and years are read,
 * how one fixed-width list line is composed, and the code string built from date, day and time.
 */
#include "Cards.h"
#include "ListLines.h"
#include "common/record.h"
#include "deadlines/Scadenze.h"
#include <gtest/gtest.h>
#include <map>

using Scadenze::Imminence;

namespace {
// Builds a Scadenza-layout record from the named values only, so each case sets just the fields it
// needs.
CardRecord Deadline(const CardValues& values) { return MakeRecord(ScadenzaLayout(), values); }
}  // namespace

TEST(DeadlineRules, ImminentFromTheNoticeDayToTheDueDayBothIncluded)
{
    // A fixed today makes the cases hold on any date. A deadline is imminent when today lies
    // between the due date minus the notice days and the due date, both ends included.
    const QDate today(2024, 3, 5);
    // The due date as dd/MM/yyyy text, the notice in days, and the done flag, which changes no
    // outcome in these cases.
    struct Case {
        const char* due;
        const char* notice;
        const char* done;
        Imminence expected;
    } cases[] = {
        {"05/03/2024", "0", "No", Imminence::Imminent},         // due today, no notice
        {"04/03/2024", "5", "No", Imminence::NotImminent},      // due yesterday
        {"04/04/2024", "30", "No", Imminence::Imminent},        // notice begins today
        {"05/04/2024", "30", "No", Imminence::NotImminent},     // notice begins tomorrow
        {"15/03/2024", "10", "No", Imminence::Imminent},
        {"15/03/2024", "9", "No", Imminence::NotImminent},
        {"06/03/2024", "2", "Sì", Imminence::Imminent},         // a job done still counts
        {"05/03/2025", "300", "No", Imminence::NotImminent},    // next year, notice not begun
        {"05/03/2025", "365", "No", Imminence::Imminent},       // next year, notice begun
        {"01/03/2024", "-9", "No", Imminence::NotImminent},
        {"", "3", "No", Imminence::Unreadable},
        {"31/04/2024", "3", "No", Imminence::Unreadable},
        {"5/3/2024", "3", "No", Imminence::Unreadable},
        {"05/03/2024", "", "No", Imminence::Unreadable},
        {"05/03/2024", "2,5", "No", Imminence::Unreadable},
        {"05/03/2024", "x", "No", Imminence::Unreadable},
    };
    // For example, 04/04/2024 with 30 days of notice starts on 05/03/2024, which is today, while
    // 05/04/2024 starts tomorrow. An empty, impossible or unpadded date, or a notice that is
    // empty, decimal or not a number, gives Unreadable.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.due) + " notice " + c.notice);
        // Every case uses 23:59 as the appointment time, so the results rest on the dates alone.
        const CardRecord r = Deadline({{"DataScadenza", c.due}, {"Avviso", c.notice}, {"Effettuata", c.done},
                                       {"OreApp", "23"}, {"MinutiApp", "59"}});
        EXPECT_EQ(Scadenze::ImminenceOf(r, today), c.expected);
    }
}

TEST(DeadlineRules, MonthNamesInAnyCaseGiveTheirNumber)
{
    // Month names match in any case and with surrounding blanks, but only as whole words; the
    // number comes back as two digits, and anything else, digits included, gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"Gennaio", "01"}, {"APRILE", "04"}, {"dicembre", "12"}, {" Marzo ", "03"},
        {"Aprilex", ""},   {"", ""},         {"Apr", ""},        {"13", ""},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(Scadenze::MonthNumber(text), number) << text;
    EXPECT_EQ(Scadenze::MonthItems().size(), 12);
    // MonthName returns lower-case names for 1 to 12 and an empty string outside that range, as 0
    // shows.
    EXPECT_EQ(Scadenze::MonthName(9), "settembre");
    EXPECT_EQ(Scadenze::MonthName(0), "");
}

TEST(DeadlineRules, OnlyFourDigitsAreAYear)
{
    // Only exactly four ASCII digits pass; full-width digits, a sign or an inner blank fail.
    for (const char* y : {"2024", "0000", "1999"}) EXPECT_TRUE(Scadenze::IsYearText(y)) << y;
    for (const char* y : {"", "202", "20245", "../x", "20 4", "２０２４", "-202"}) EXPECT_FALSE(Scadenze::IsYearText(QString::fromUtf8(y))) << y;
}

TEST(DeadlineRules, LineHas132FixedCharactersThenTheWholeMaintenance)
{
    const QString maint = "Tagliando completo, filtri e cinghia distribuzione";  // 50, the capacity
    const CardRecord r = Deadline({{"Marca", "Alfa Romeo"}, {"Modello", "Giulietta Quadrifoglio Verde"},
                                   {"Targa", "AB123CD"}, {"DataScadenza", "10/03/2024"}, {"Ora", "09:30"},
                                   {"Conducente", "Giovanni Battista Bertolucci Rossi"},
                                   {"Recapito", "333 1234567 ufficio"}, {"Manutenzione", maint}});
    // The line is a fixed 132-character frame, with labels between the columns: brand and model
    // cut or padded to 28, the plate padded to 12, a 10-character date, a 5-character time, the
    // driver cut to 28 and the phone to 14. The maintenance text follows in full.
    const QString expected = QString("Alfa Romeo Giulietta Quadrifoglio Verde").left(28) + "  Targa: " +
                             "AB123CD" + Blanks(5) + "  Data: " + "10/03/2024" + "  Ora: " + "09:30" + "  " +
                             QString("Giovanni Battista Bertolucci Rossi").left(28) + "  Tel. " +
                             QString("333 1234567 ufficio").left(14) + "  " + maint;
    EXPECT_EQ(Scadenze::Line(r), expected);
    EXPECT_EQ(Scadenze::Line(r).size(), 132 + maint.size());

    // No brand: the column starts with the blank between brand and model.
    const QString noBrand = Scadenze::Line(Deadline({{"Modello", "Panda"}}));
    // Brand and model are joined by a blank even when the brand is empty, and the rest of the
    // frame is still padded out.
    EXPECT_EQ(noBrand.left(28), " Panda" + Blanks(22));
    EXPECT_EQ(noBrand.size(), 132);
}

TEST(DeadlineRules, CodeIsMonthDayHourMinutes)
{
    // Month from the date, then day, hour and minutes: 10/03/2024 with day 10 at 14:05 gives 03 10
    // 14 05.
    EXPECT_EQ(Scadenze::Code(Deadline({{"DataScadenza", "10/03/2024"}, {"Giorno", "10"}, {"OreApp", "14"},
                                       {"MinutiApp", "05"}})),
              "03101405");
    EXPECT_EQ(Scadenze::Code(Deadline({{"DataScadenza", "10/03/2024"}, {"Giorno", "10"}, {"OreApp", "09"},
                                       {"MinutiApp", "30"}})),
              "03100930");
    // With only Giorno set, the code is just that value, unpadded.
    EXPECT_EQ(Scadenze::Code(Deadline({{"Giorno", "7"}})), "7");
}
