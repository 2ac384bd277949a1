/*
 * Tests the warehouse helpers that work directly on the texts of card fields. CalcolaPrezzoConIva
 * fills in the price with VAT from the price and rate, and ScorporaIva works back from the price
 * with VAT. CalcolaValore multiplies cost by stock, while NormaliseWholeAtSave and StockTotal deal
 * with whole stock numbers. Each helper takes a struct of QStrings by reference, rewrites it, and
 * reports success as a bool or a WholeFit. Blank texts take defaults without failing, while texts
 * that do not parse make the helper fail and reset what it read.
 */
#include "warehouse/PriceMath.h"
#include <gtest/gtest.h>

namespace {
// The money text that a failed price helper leaves in every price field.
const char* const kZeroMoney = "0,00";
}

TEST(PriceMath, CalcolaGivesThePriceWithVatToTwoDecimals)
{
    // 19,99 at 22% is 24,3878, which rounds to 24,39, and 0,99 at 4% is 1,0296, which rounds to
    // 1,03. A price that parses keeps its own text, as "100" and "1,23456" do. A blank price
    // becomes "0,00" and a blank rate becomes "0".
    struct Case {
        const char* prezzo;
        const char* perc;
        const char* conIva;
        const char* expPrezzo;
        const char* expPerc;
        const char* expConIva;
    } cases[] = {
        {"10,00", "22", "0,00", "10,00", "22", "12,20"},
        {"19,99", "22", "0,00", "19,99", "22", "24,39"},
        {"100", "10", "", "100", "10", "110,00"},
        {"0,99", "4", "0,00", "0,99", "4", "1,03"},
        {"8,19", "22", "0,00", "8,19", "22", "9,99"},
        {"", "", "", "0,00", "0", "0,00"},
        {"  ", "22", "5", "0,00", "22", "0,00"},
        {"1,23456", "0", "0,00", "1,23456", "0", "1,23"},
        // Texts without a digit take the defaults of empty ones, without a failure.
        {",", "22", "0,00", "0,00", "22", "0,00"},
        {"10", "-", ",", "10", "0", "10,00"},
        {"-,", " , ", "-", "0,00", "0", "0,00"},
        // Past the 15-digit edge the result is plain text; the card refuses what its field
        // cannot hold.
        {"99999999999,99", "0", "0,00", "99999999999,99", "0", "99999999999,99"},
        {"999999999999999", "22", "0,00", "999999999999999", "22", "1220000000000000,00"},
        {"99999999999999", "22", "0,00", "99999999999999", "22", "121999999999999,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prezzo) + " / " + c.perc);
        PriceTexts t{c.prezzo, c.perc, c.conIva};
        EXPECT_TRUE(CalcolaPrezzoConIva(t));
        EXPECT_EQ(t.prezzo, c.expPrezzo);
        EXPECT_EQ(t.percIva, c.expPerc);
        // In the last rows, 99999999999999 × 1,22 is 121999999999998,78, and at 15 significant
        // digits that becomes 121999999999999, written with ",00".
        EXPECT_EQ(t.prezzoConIva, c.expConIva);
    }
}

TEST(PriceMath, ScorporaGivesThePriceWithoutVatAndRewritesTheRate)
{
    // ScorporaIva divides the price with VAT by 1 + rate/100 and writes the result as money. 100 /
    // 1,22 is 81,967… and gives "81,97". 24,39 / 1,22 is 19,9918… and gives "19,99". The old price
    // "999" is replaced, and the rate is rewritten, with a blank or sign-only rate becoming "0".
    struct Case {
        const char* conIva;
        const char* perc;
        const char* expPrezzo;
        const char* expPerc;
    } cases[] = {
        {"122", "22", "100,00", "22"},
        {"100", "22", "81,97", "22"},
        {"12,20", "22", "10,00", "22"},
        {"24,39", "22", "19,99", "22"},
        {"50", "", "50,00", "0"},
        {"", "10", "0,00", "10"},
        {",", "22", "0,00", "22"},
        {"122", "-", "122,00", "0"},
        {"1220000000000000", "22", "1000000000000000,00", "22"},
        {"1E15", "0", "1000000000000000,00", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.conIva) + " / " + c.perc);
        PriceTexts t{"999", c.perc, c.conIva};
        EXPECT_TRUE(ScorporaIva(t));
        EXPECT_EQ(t.prezzo, c.expPrezzo);
        EXPECT_EQ(t.percIva, c.expPerc);
    }
}

TEST(PriceMath, PriceFailuresResetTheThreeFields)
{
    // Each text that does not parse (the old price with VAT included) fails both buttons or
    // the one that reads it; a rate of -100 divides by zero in Scorpora.
    struct Case {
        const char* prezzo;
        const char* perc;
        const char* conIva;
        bool calcolaOk;
        bool scorporaOk;
    } cases[] = {
        {"1,,5", "22", "0,00", false, true},
        {"10", "2x", "0,00", false, false},
        {"10", "22", "1.5", false, false},
        {"10", "-100", "50", true, false},
        {"1E400", "22", "0,00", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prezzo) + " / " + c.perc + " / " + c.conIva);
        PriceTexts calc{c.prezzo, c.perc, c.conIva};
        EXPECT_EQ(CalcolaPrezzoConIva(calc), c.calcolaOk);
        PriceTexts scorp{c.prezzo, c.perc, c.conIva};
        EXPECT_EQ(ScorporaIva(scorp), c.scorporaOk);
        // Each helper ran on its own copy of the texts, so the reset is checked only on the copy
        // whose helper failed. "-100" leaves Calcola a factor of 0 and succeeds. Scorpora never
        // reads the price, so "1,,5" and "1E400" do not make it fail.
        for (const auto& [ok, t] : {std::make_pair(c.calcolaOk, calc), std::make_pair(c.scorporaOk, scorp)}) {
            if (ok) continue;
            EXPECT_EQ(t.prezzo, kZeroMoney);
            EXPECT_EQ(t.percIva, "0");
            EXPECT_EQ(t.prezzoConIva, kZeroMoney);
        }
    }
}

TEST(PriceMath, CalcolaValoreMultipliesCostByStock)
{
    struct Case {
        // 2,675 has no exact double and its nearest double lies below it, so 2,675 × 1 gives 2,67.
        // 0 × -3 is negative zero, which is written as "0,00". 999999999999999 squared is
        // 999999999999998000000000000001, and at 15 significant digits that becomes
        // 999999999999998 followed by zeros. A stock text such as "1.500" that fails is reset to
        // "0", while a cost that parses keeps its text.
        const char* costo;
        const char* giacenza;
        const char* valore;
        bool ok;
        const char* expCosto;
        const char* expGiacenza;
        const char* expValore;
    } cases[] = {
        {"19,99", "7", "0,00", true, "19,99", "7", "139,93"},
        {"1,5", "3", "", true, "1,5", "3", "4,50"},
        {"2,675", "1", "0,00", true, "2,675", "1", "2,67"},  // 2.675 has no exact double
        {"0,00", "-3", "0,00", true, "0,00", "-3", "0,00"},  // never "-0,00"
        {"", "", "", true, "0,00", "0", "0,00"},
        {",", "3", "0,00", true, "0,00", "3", "0,00"},
        {"2", "-", "-,", true, "2", "0", "0,00"},
        {"-,", "4", "-", true, "0,00", "4", "0,00"},
        {"2", "-3", "0,00", true, "2", "-3", "-6,00"},
        {"20", "2E15", "0,00", true, "20", "2E15", "40000000000000000,00"},
        {"999999999999999", "999999999999999", "0,00", true, "999999999999999", "999999999999999",
         "999999999999998000000000000000,00"},
        // A typo in the cost resets the cost and the value; the stock that parses stays.
        {"1,,5", "12", "18,00", false, "0,00", "12", "0,00"},
        {"4,00", "1.500", "9,00", false, "4,00", "0", "0,00"},
        {"x", "y", "9,00", false, "0,00", "0", "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.costo) + " x " + c.giacenza);
        StockValueTexts t{c.costo, c.giacenza, c.valore};
        EXPECT_EQ(CalcolaValore(t), c.ok);
        EXPECT_EQ(t.costo, c.expCosto);
        EXPECT_EQ(t.giacenza, c.expGiacenza);
        EXPECT_EQ(t.valore, c.expValore);
    }
}

TEST(PriceMath, StockAndThresholdAtSaveAreExactWholeNumbers)
{
    // NormaliseWholeAtSave rewrites the text only when it reads as Ok and the plain whole number
    // fits the capacity. Blank texts report Ok and stay untouched. "2E15" written whole takes 16
    // characters, one more than 15, so it is TooLong. "1E14" takes exactly 15 and fits.
    struct Case {
        const char* text;
        int capacity;
        WholeFit read;
        const char* after;
    } cases[] = {
        {"007", 15, WholeFit::Ok, "7"},
        {"", 15, WholeFit::Ok, ""},
        {"-", 15, WholeFit::Ok, "-"},  // left for the save's default, as a blank one
        {" , ", 15, WholeFit::Ok, " , "},
        {"2,5", 15, WholeFit::Ok, "3"},
        {"-2,5", 15, WholeFit::Ok, "-2"},
        {"999999999999999", 15, WholeFit::Ok, "999999999999999"},
        {"1E14", 15, WholeFit::Ok, "100000000000000"},
        {"123456789012345678", 18, WholeFit::Ok, "123456789012345678"},
        // Longer than the field, or beyond 64 bits: the text stays.
        {"2E15", 15, WholeFit::TooLong, "2E15"},
        {"-1,5E14", 15, WholeFit::TooLong, "-1,5E14"},
        {"99999999999999999999", 20, WholeFit::TooLarge, "99999999999999999999"},
        {"1.500", 15, WholeFit::NotANumber, "1.500"},
        {"abc", 15, WholeFit::NotANumber, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString t = c.text;
        EXPECT_EQ(NormaliseWholeAtSave(t, c.capacity), c.read);
        EXPECT_EQ(t, c.after);
    }
}

TEST(PriceMath, StockTotalAddsOrSubtracts)
{
    // StockTotal reads both texts exactly, rounding halves up, so "2,5" + 1 is 3 + 1 = 4, and
    // writes stock plus or minus the quantity into the total. Blank inputs become "0" and other
    // inputs keep their text. Text that does not parse resets all three to "0". If a text or the
    // result leaves 64 bits, or the total is longer than the capacity, nothing changes.
    // StockChange::None also leaves the total as it was.
    struct Case {
        const char* giacenza;
        const char* quantita;
        StockChange change;
        WholeFit read;
        const char* expGiacenza;
        const char* expQuantita;
        const char* expTotale;
        // 20 characters is enough for any qint64 with its sign, such as -9223372036854775808.
        int capacity = 20;
    } cases[] = {
        {"10", "5", StockChange::Add, WholeFit::Ok, "10", "5", "15"},
        {"3", "5", StockChange::Subtract, WholeFit::Ok, "3", "5", "-2"},
        {"", "", StockChange::Add, WholeFit::Ok, "0", "0", "0"},
        {"2,5", "1", StockChange::Add, WholeFit::Ok, "2,5", "1", "4"},  // whole pieces, as the exit makes them
        {"7", "2", StockChange::None, WholeFit::Ok, "7", "2", "4"},  // no mode: the total stays
        {"1,,2", "5", StockChange::Add, WholeFit::NotANumber, "0", "0", "0"},
        // A stock left without its digits is an empty one.
        {"-", "5", StockChange::Subtract, WholeFit::Ok, "0", "5", "-5"},
        {" -, ", ",", StockChange::Add, WholeFit::Ok, "0", "0", "0"},
        // The 15-digit edge and beyond, exact.
        {"999999999999999", "1", StockChange::Add, WholeFit::Ok, "999999999999999", "1", "1000000000000000"},
        {"999999999999999", "999999999999999", StockChange::Add, WholeFit::Ok, "999999999999999",
         "999999999999999", "1999999999999998"},
        {"123456789012345678", "1", StockChange::Add, WholeFit::Ok, "123456789012345678", "1",
         "123456789012345679"},
        {"2E15", "1", StockChange::Subtract, WholeFit::Ok, "2E15", "1", "1999999999999999"},
        // Beyond 64 bits, in a text or in the total: nothing changes, blanks included.
        {"9223372036854775807", "1", StockChange::Add, WholeFit::TooLarge, "9223372036854775807", "1", "4"},
        {"-9223372036854775807", "2", StockChange::Subtract, WholeFit::TooLarge, "-9223372036854775807", "2", "4"},
        {"", "99999999999999999999", StockChange::Add, WholeFit::TooLarge, "", "99999999999999999999", "4"},
        // A total longer than the field: nothing changes either.
        {"999999999999999", "1", StockChange::Add, WholeFit::TooLong, "999999999999999", "1", "4", 15},
        {"-99999999999999", "1", StockChange::Subtract, WholeFit::TooLong, "-99999999999999", "1", "4", 15},
        {"99999999999999", "1", StockChange::Add, WholeFit::Ok, "99999999999999", "1", "100000000000000", 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.giacenza) + " / " + c.quantita);
        QString g = c.giacenza, q = c.quantita, tot = "4";
        EXPECT_EQ(StockTotal(g, q, tot, c.change, c.capacity), c.read);
        EXPECT_EQ(g, c.expGiacenza);
        EXPECT_EQ(q, c.expQuantita);
        EXPECT_EQ(tot, c.expTotale);
    }
}
