#include "common/dates.h"
#include "common/numbers.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

TEST(Numbers, ParseReadsTheDecimalComma)
{
    const struct { const char* text; bool ok; double value; } cases[] = {
        {"12,2", true, 12.2},
        {",5", true, 0.5},
        {"7,", true, 7},
        {"-3,5", true, -3.5},
        {"+4", true, 4},
        {"007", true, 7},
        {"1,5E3", true, 1500},
        {"1,5e-3", true, 0.0015},
        {"2E+2", true, 200},
        {" 12 ", true, 12},
        {"1.5", false, 0},
        {"1.500", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {",", false, 0},
        {"-", false, 0},
        {"1,2,3", false, 0},
        {"1,,5", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"1E", false, 0},
        {"1E+", false, 0},
        {"E5", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
        {"0x10", false, 0},
        {"1E400", false, 0},  // beyond a double
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double v = -99;
        EXPECT_EQ(ParseNumber(QString::fromLatin1(c.text), v), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value);
            EXPECT_DOUBLE_EQ(StrToNumber(QString::fromLatin1(c.text)), c.value);
        } else {
            EXPECT_EQ(v, -99) << "a failed parse leaves the value alone";
            EXPECT_THROW(StrToNumber(QString::fromLatin1(c.text)), NumberError);
        }
    }
}

TEST(Numbers, FormatWritesFifteenSignificantDigits)
{
    const struct { double value; const char* text; } cases[] = {
        {12.2, "12,2"},
        {7, "7"},
        {0, "0"},
        {-0.0, "0"},
        {0.0001, "0,0001"},
        {0.00001, "0,00001"},
        {0.000009, "9E-6"},
        {0.1 + 0.2, "0,3"},
        {2.0 / 3.0, "0,666666666666667"},
        {-2.0 / 3.0, "-0,666666666666667"},
        {1e15, "1E15"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E15"},  // 15 digits round up to the next power
        {1.5e20, "1,5E20"},
        {-1.5e20, "-1,5E20"},
        {123456789012345678.0, "1,23456789012346E17"},
        {1234567.125, "1234567,125"},
        {100, "100"},
        {-3, "-3"},
        {1e-300, "1E-300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatNumber(c.value), QString::fromLatin1(c.text));
    }
    // A division by zero is a failure, not "INF" in a money field.
    volatile double zero = 0;
    EXPECT_THROW(FormatNumber(12.5 / zero), NumberError);
    EXPECT_THROW(FormatNumber(std::numeric_limits<double>::infinity()), NumberError);
    EXPECT_THROW(FormatNumber(std::nan("")), NumberError);
}

TEST(Numbers, RounderTakesHalvesUpward)
{
    const struct { double x; int n; double result; } cases[] = {
        {2.675, 2, 2.67},  // 2.675 is a little below in binary
        {2.5, 0, 3},
        {-2.5, 0, -2},
        {-3, 0, -3},
        {0.125, 2, 0.13},
        {-0.125, 2, -0.12},
        {1.23456, 4, 1.2346},
        {12.2, 2, 12.2},
        {0.00004, 4, 0},
        {7.6, -1, 8},  // factor 1 for n <= 0
        {19.99 * 7, 2, 139.93},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " to " << c.n);
        EXPECT_EQ(Rounder(c.x, c.n), c.result);
    }
    EXPECT_FALSE(std::signbit(Rounder(-0.4, 0))) << "no negative zero";
}

TEST(Numbers, MoneyTextCompletion)
{
    const struct { const char* text; const char* fixed; } cases[] = {
        {"", "0,00"},
        {",", "0,00"},
        {",5", "0,50"},
        {"7,", "7,00"},
        {"12", "12,00"},
        {"12,5", "12,50"},
        {"0", "0,00"},
        {"-3,5", "-3,50"},
        {"1,2346", "1,2346"},
        {"12,20", "12,20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FixDecimals(QString::fromLatin1(c.text)), QString::fromLatin1(c.fixed));
    }
}

TEST(Numbers, MoneyExitKeepsFourDecimals)
{
    const struct { const char* text; const char* result; } cases[] = {
        {"1,23456", "1,2346"},
        {"007", "7,00"},
        {"1,99999", "2,00"},
        {"0,00004", "0,00"},
        {"", "0,00"},
        {"  ", "0,00"},
        {"1,,5", "0,00"},
        {"abc", "0,00"},
        {"1.5", "0,00"},
        {"12,5", "12,50"},
        {"-0,00004", "0,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MoneyExit(QString::fromLatin1(c.text)), QString::fromLatin1(c.result));
    }
}

TEST(Numbers, WholeExitRoundsToWholeNumbers)
{
    const struct { const char* text; const char* result; } cases[] = {
        {"", "0"},
        {"007", "7"},
        {"2,5", "3"},
        {"-2,5", "-2"},
        {"-3", "-3"},
        {"x", "0"},
        {"22", "22"},
        {"0,4", "0"},
        {"-0,4", "0"},
        {",", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WholeExit(QString::fromLatin1(c.text)), QString::fromLatin1(c.result));
    }
}

TEST(Numbers, ExitsForAFieldNeverGiveATextItWouldCut)
{
    // Capacity 15, as the card's money and stock fields; 2 as the VAT rate.
    const struct { bool money; const char* text; int capacity; const char* result; } cases[] = {
        {true, "12,5", 15, "12,50"},                        // fits: the usual exit
        {true, "999999999999,5", 15, "999999999999,50"},    // exactly 15
        {true, "9999999999999,5", 15, "9999999999999,5"},   // the number without its second decimal
        {true, "999999999999999", 15, "999999999999999"},   // the number without ",00"
        {true, "099999999999999", 15, "99999999999999"},
        {true, "-1,5E13", 15, "-15000000000000"},           // fits without the decimals
        {true, "-1,5E13", 14, "-1,5E13"},                   // fits in no form: left as it was
        {true, "abc", 15, "0,00"},
        {false, "007", 15, "7"},
        {false, "-1,5E14", 15, "-1,5E14"},                  // "-150000000000000" would not fit
        {false, "2,5", 2, "3"},
        {false, "99,5", 2, "99,5"},                         // "100" would not fit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(c.money ? MoneyExit(text, c.capacity) : WholeExit(text, c.capacity), QString::fromLatin1(c.result));
    }
}

TEST(Dates, IsDateTakesOnlyExistingDatesWrittenDayMonthYear)
{
    const struct { const char* text; bool ok; } cases[] = {
        {"29/02/2024", true},
        {"01/01/0001", true},
        {"31/12/2026", true},
        {"29/02/2023", false},
        {"31/04/2024", false},
        {"01/01/0000", false},
        {"00/01/2024", false},
        {"15/13/2024", false},
        {"15/00/2024", false},
        {"1/3/2024", false},
        {"01-03-2024", false},
        {"01/03/24", false},
        {" 01/03/2024", false},
        {"0a/03/2024", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsDate(QString::fromLatin1(c.text)), c.ok);
    }
    QDate d;
    ASSERT_TRUE(ParseDate("29/02/2024", d));
    EXPECT_EQ(d, QDate(2024, 2, 29));
}
