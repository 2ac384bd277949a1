/*
 * Checks the program's rules for number and date texts, which use a decimal comma. Numbers are
 * parsed into doubles and into exact 64-bit integers, doubles are written back as plain text, and
 * values are rounded with halves going up. The field-exit helpers tidy money and whole-number
 * fields, and fall back to a shorter form or the untouched text when the result would not fit a
 * field's capacity. Each test walks a table of inputs and expected results under SCOPED_TRACE, so
 * a failure names the text that caused it.
 */
#include "common/dates.h"
#include "common/numbers.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

TEST(Numbers, ParseReadsTheDecimalComma)
{
    // The table sets out the accepted grammar. A number has an optional sign, then digits with at
    // most one comma, and digits may be missing on one side of the comma but not on both. An
    // optional E or e exponent may follow, with its own sign and at least one digit. Spaces are
    // allowed only around the whole text. A dot, hex, inf, nan, inner spaces and a value that
    // overflows a double are all refused.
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
        // -99 is a sentinel that no case parses to, so the failure branch can tell that a failed
        // parse wrote nothing into v.
        double v = -99;
        // ParseNumber reports failure through its return value and StrToNumber by throwing
        // NumberError, and both must agree on every input of the same table.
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

TEST(Numbers, PlainNumberWritesFifteenSignificantDigitsNeverAnExponent)
{
    // PlainNumber rounds to 15 significant digits and then writes every digit out with a decimal
    // comma. For example, 999999999999999.9 rounds up to 1e15 and is written as
    // "1000000000000000". 1234567890123456 keeps 123456789012346 and fills the last place with a
    // zero. Negative zero is written as "0", with no sign.
    const struct { double value; const char* text; } cases[] = {
        {12.2, "12,2"},
        {7, "7"},
        {0, "0"},
        {-0.0, "0"},
        {0.0001, "0,0001"},
        {0.00001, "0,00001"},
        {0.000009, "0,000009"},
        {1.5e-7, "0,00000015"},
        {0.1 + 0.2, "0,3"},
        {2.0 / 3.0, "0,666666666666667"},
        {-2.0 / 3.0, "-0,666666666666667"},
        {100, "100"},
        {-3, "-3"},
        {1234567.125, "1234567,125"},
        // The 15-digit edge and beyond: digits past the fifteenth are zeros, never an exponent.
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1000000000000000"},  // 15 digits round up to the next power
        {1e15, "1000000000000000"},
        {2e15, "2000000000000000"},
        {4e16, "40000000000000000"},
        {999999999999999.0 * 1.22, "1220000000000000"},
        {1234567890123456.0, "1234567890123460"},
        {123456789012345678.0, "123456789012346000"},
        {1.5e20, "150000000000000000000"},
        {-1.5e20, "-150000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlainNumber(c.value), QString::fromLatin1(c.text));
    }
    // The far ends of a double are written out whole as well.
    EXPECT_EQ(PlainNumber(1e-300), QStringLiteral("0,") + QString(299, u'0') + u'1');
    EXPECT_EQ(PlainNumber(1e300), u'1' + QString(300, u'0'));
    // A division by zero is a failure, not "INF" in a money field.
    volatile double zero = 0;
    // An infinity produced by division, a direct infinity and a NaN must all throw NumberError
    // rather than be written as text.
    EXPECT_THROW(PlainNumber(12.5 / zero), NumberError);
    EXPECT_THROW(PlainNumber(std::numeric_limits<double>::infinity()), NumberError);
    EXPECT_THROW(PlainNumber(std::nan("")), NumberError);
}

TEST(Numbers, ReadWholeIsExactInSixtyFourBits)
{
    // The two ends of qint64, so that the edge rows below read as the exact limits.
    constexpr qint64 kMax = std::numeric_limits<qint64>::max(), kMin = std::numeric_limits<qint64>::min();
    // ReadWhole works on the digits exactly, not through a double, and rounds any fraction half
    // toward positive infinity. So "2,5" gives 3 and "-2,5" gives -2, while "-2,51" gives -3.
    // "-9223372036854775807,6" lands on kMin, but "9223372036854775807,5" would round to 2^63 and
    // so is TooLarge. An exponent moves the comma within the digits: "12345E-2" is 123,45 and
    // gives 123. "1E-400" gives 0, and a zero with a huge exponent is still 0.
    const struct { const char* text; WholeRead read; qint64 value; } cases[] = {
        {"0", WholeRead::Ok, 0},
        {" 12 ", WholeRead::Ok, 12},
        {"007", WholeRead::Ok, 7},
        {"-3", WholeRead::Ok, -3},
        {"+4", WholeRead::Ok, 4},
        // Halves upward, decided on the digits themselves.
        {"2,5", WholeRead::Ok, 3},
        {"-2,5", WholeRead::Ok, -2},
        {"-2,51", WholeRead::Ok, -3},
        {"0,5", WholeRead::Ok, 1},
        {"-0,5", WholeRead::Ok, 0},
        {"-0,4", WholeRead::Ok, 0},
        {"2,4999999999999999999", WholeRead::Ok, 2},    // a double would read 2.5
        {"-2,5000000000000000001", WholeRead::Ok, -3},  // ... and -2.5
        {"7,", WholeRead::Ok, 7},
        {",7", WholeRead::Ok, 1},
        // The 15-digit edge, 16 to 19 digits, the ends of 64 bits.
        {"999999999999999", WholeRead::Ok, 999999999999999},
        {"1234567890123456", WholeRead::Ok, 1234567890123456},
        {"123456789012345678", WholeRead::Ok, 123456789012345678},
        {"999999999999999999", WholeRead::Ok, 999999999999999999},
        {"9223372036854775807", WholeRead::Ok, kMax},
        {"-9223372036854775808", WholeRead::Ok, kMin},
        {"-9223372036854775808,5", WholeRead::Ok, kMin},
        {"-9223372036854775807,6", WholeRead::Ok, kMin},
        {"0000000000000000000000000012", WholeRead::Ok, 12},
        {"9223372036854775808", WholeRead::TooLarge, 0},
        {"9223372036854775807,5", WholeRead::TooLarge, 0},
        {"-9223372036854775809", WholeRead::TooLarge, 0},
        {"9999999999999999999", WholeRead::TooLarge, 0},
        {"99999999999999999999", WholeRead::TooLarge, 0},
        // Exponent forms, as older cards may hold them.
        {"1,5E3", WholeRead::Ok, 1500},
        {"2E15", WholeRead::Ok, 2000000000000000},
        {"4E16", WholeRead::Ok, 40000000000000000},
        {"1,23456789012345678E17", WholeRead::Ok, 123456789012345678},
        {"12345E-2", WholeRead::Ok, 123},
        {"5e-1", WholeRead::Ok, 1},
        {"1E-400", WholeRead::Ok, 0},
        {"0E99999999999999999999", WholeRead::Ok, 0},
        {"1E18", WholeRead::Ok, 1000000000000000000},
        {"1E19", WholeRead::TooLarge, 0},
        {"1E400", WholeRead::TooLarge, 0},
        {"1E99999999999999999999", WholeRead::TooLarge, 0},
        // Not numbers.
        {"", WholeRead::NotANumber, 0},
        {"   ", WholeRead::NotANumber, 0},
        {",", WholeRead::NotANumber, 0},
        {"-", WholeRead::NotANumber, 0},
        {"+-1", WholeRead::NotANumber, 0},
        {"1.5", WholeRead::NotANumber, 0},
        {"1,2,3", WholeRead::NotANumber, 0},
        {"12a", WholeRead::NotANumber, 0},
        {"1E", WholeRead::NotANumber, 0},
        {"E5", WholeRead::NotANumber, 0},
        {"1 2", WholeRead::NotANumber, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        qint64 v = -99;
        EXPECT_EQ(ReadWhole(QString::fromLatin1(c.text), v), c.read);
        // On any outcome other than Ok, v must still hold the sentinel -99.
        EXPECT_EQ(v, c.read == WholeRead::Ok ? c.value : -99);
    }
}

TEST(Numbers, RounderTakesHalvesUpward)
{
    // Rounder works on the double as it is stored. The double nearest 2.675 lies just below it, so
    // the result is 2.67 even though halves go up. 0.125 is exact, so it gives 0.13, and -0.125
    // gives -0.12.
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
        // Plain EXPECT_EQ on doubles means the result must match the literal's double bit for bit;
        // for example, 19.99 * 7 must come back as exactly the double 139.93.
        EXPECT_EQ(Rounder(c.x, c.n), c.result);
    }
    // EXPECT_EQ cannot tell -0 from 0, so signbit is the only way to check the sign of the zero.
    EXPECT_FALSE(std::signbit(Rounder(-0.4, 0))) << "no negative zero";
}

TEST(Numbers, MoneyTextCompletion)
{
    // FixDecimals pads the text to at least two decimals and puts a 0 in front of a bare comma. It
    // never shortens, so "1,2346" keeps its four decimals. An empty text or a lone "," becomes
    // "0,00".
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

// What a number field holds once its digits are gone counts as empty; anything else that does
// not parse is a text that is not a number, and a number keeps being one.
TEST(Numbers, BlankNumberIsATextWithoutADigit)
{
    // A text is blank only when it holds no digit and consists of an optional sign directly
    // followed by an optional comma, with whitespace allowed only around the whole. So "-," and "
    // -, " are blank. ",-", "- ,", a doubled sign and a doubled comma are not.
    const struct { const char* text; bool blank; } cases[] = {
        {"", true},      {"   ", true}, {",", true},    {"-", true},     {"-,", true},   {"+", true},
        {" , ", true},   {" -, ", true}, {"\t-\t", true},
        {"0", false},    {"7,", false}, {",5", false},  {"-3", false},   {"-,5", false}, {"0,00", false},
        {",,", false},   {"--", false}, {",-", false},  {"- ,", false},  {"x", false},   {"1.5", false},
        {".", false},    {"-E", false}, {"E", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsBlankNumber(QString::fromLatin1(c.text)), c.blank);
    }
}

TEST(Numbers, MoneyExitKeepsFourDecimals)
{
    // MoneyExit parses the text, rounds it to four decimals and writes at least two. "1,23456"
    // becomes "1,2346", and "1,99999" rounds to 2 and becomes "2,00". Text that does not parse
    // gives "0,00", and so does a value that rounds to zero, with no minus sign. Large values pass
    // through the 15-significant-digit writing: "12345678901234567" becomes 12345678901234600
    // followed by ",00".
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
        {",", "0,00"},
        {"-,", "0,00"},
        // Large values in plain text, rounded to 15 significant digits as before.
        {"1E15", "1000000000000000,00"},
        {"1,22E15", "1220000000000000,00"},
        {"12345678901234567", "12345678901234600,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MoneyExit(QString::fromLatin1(c.text)), QString::fromLatin1(c.result));
    }
}

TEST(Numbers, WholeExitRoundsToWholeNumbers)
{
    // WholeExit uses ReadWhole's exact reading and its half-up rounding. Blank text and text that
    // is not a number give "0". A value beyond 64 bits is not a failure to reset, so its text is
    // returned as it was typed.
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
        {"-", "0"},
        // Exact whole numbers, where 15 significant digits used to give "1,23456789012346E15".
        {"1234567890123456", "1234567890123456"},
        {"123456789012345678", "123456789012345678"},
        {"2E15", "2000000000000000"},
        {"9223372036854775807", "9223372036854775807"},
        // Beyond 64 bits: never rounded, the text stays as it was.
        {"99999999999999999999", "99999999999999999999"},
        {"1E400", "1E400"},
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
        {false, "1E15", 15, "1E15"},                        // "1000000000000000" would not fit
        {false, "1E14", 15, "100000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        // Given a capacity, MoneyExit first tries its usual text and then drops decimals.
        // "9999999999999,5" fits in 15 characters where "9999999999999,50" would need 16. When no
        // form fits, the text stays as typed. WholeExit has no shorter form, so "99,5" with
        // capacity 2 stays, because "100" needs 3 characters. Text that is not a number still
        // gives "0,00".
        EXPECT_EQ(c.money ? MoneyExit(text, c.capacity) : WholeExit(text, c.capacity), QString::fromLatin1(c.result));
    }
}

TEST(Dates, IsDateTakesOnlyExistingDatesWrittenDayMonthYear)
{
    // IsDate wants exactly dd/mm/yyyy: two-digit day and month, a four-digit year, no spaces, and
    // a date that exists. 29/02 passes only in a leap year, and year 0000 is refused while 0001 is
    // accepted.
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
    // ParseDate must fill d with the calendar date it read, including a leap day.
    ASSERT_TRUE(ParseDate("29/02/2024", d));
    EXPECT_EQ(d, QDate(2024, 2, 29));
}
