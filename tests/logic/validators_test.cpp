/*
 * Tests the validators for Italian tax codes, VAT numbers with their office table, payment card
 * numbers and IBANs. Each test feeds known good and bad inputs and compares the result, and the
 * tax-code and VAT tests also check their lookup tables directly.
 */
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIva.h"
#include <QSet>
#include <gtest/gtest.h>

namespace {
// Index into the tax-code tables: the character's distance from '0', so '0' is 0 and 'A' is 17.
int cf(char c) { return c - '0'; }
}

TEST(CheckCF, TablesFollowThePublishedConversion)
{
    // Odd positions: digits 0-9 and letters A-J share the values 1 0 5 7 9 13 15 17 19 21.
    const int oddHead[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    // Digits and the first ten letters share the odd-position values by their place.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(CFDispari[cf('0' + i)], oddHead[i]);
        EXPECT_EQ(CFDispari[cf('A' + i)], oddHead[i]);
    }
    const char* rest = "KLMNOPQRSTUVWXYZ";
    const int restValues[16] = {2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(CFDispari[cf(rest[i])], restValues[i]) << rest[i];
    // Even positions: a digit is worth itself, a letter its place in the alphabet from 0.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(CFPari[cf('0' + i)], i);
    for (int i = 0; i < 26; ++i) EXPECT_EQ(CFPari[cf('A' + i)], i);
    // The seven characters between '9' and 'A' sit in both tables with value 0, which is why such
    // characters are accepted as zero-valued.
    for (char c = ':'; c <= '@'; ++c) {
        EXPECT_EQ(CFDispari[cf(c)], 0) << c;
        EXPECT_EQ(CFPari[cf(c)], 0) << c;
    }
}

TEST(CheckCF, Codes)
{
    struct Case {
        const char* code;
        bool valid;
    };
    // Input must be exactly 16 characters from '0' to 'Z' in upper case. Fifteen ':' characters
    // all count 0 and give the check letter A.
    const Case cases[] = {
        {"RSSMRA85T10A562S", true},
        {"RSSMRA80A01H501U", true},
        {"MRTMTT91D08F205J", true},
        {"RSSMRA85T10A562T", false},   // last letter changed
        {"RSSMRA85T10A562R", false},
        {"RSSMR085T10A562S", true},    // "A" and "0" are worth the same at an even position
        {"RSSMRA85T10A5@2M", true},    // "@" counts 0
        {":::::::::::::::A", true},
        {"RSSMRA85T10A5-2S", false},   // outside the tables
        {"RSSMRA85T10A5\xC3\xA8" "2S", false},
        {"rssmra85t10a562s", false},   // the dialog upper-cases before checking
        {"RSSMRA85T10A562", false},
        {"RSSMRA85T10A562SS", false},
    };
    // Read as UTF-8, the accented letter arrives as one character outside the tables.
    for (const Case& c : cases) EXPECT_EQ(CheckCF(QString::fromUtf8(c.code)), c.valid) << c.code;
}

TEST(CheckPIVA, Numbers)
{
    struct Case {
        const char* number;
        bool valid;
    };
    // Eleven digits, the last one a check digit. In 00000000018 the only nonzero digit, 1 at an
    // even place, doubles to 2, and 10 − 2 gives 8. All zeros pass; a blank, a letter or a wrong
    // length fails.
    const Case cases[] = {
        {"00000000018", true}, {"00000001206", true}, {"00000000000", true}, {"00000000019", false},
        {"12345678903", true}, {"00488410010", true}, {"12345678904", false}, {"1234567890", false},
        {"123456789031", false}, {"0000000001A", false}, {"0000000 018", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckPIVA(QString::fromLatin1(c.number)), c.valid) << c.number;
}

TEST(CheckPIVA, OfficeTable)
{
    // 104 rows with distinct codes: every code from 001 to 102, plus 120 and 121, which repeat the
    // offices of 101 and 102.
    EXPECT_EQ(UfficiIVA.size(), 104u);
    QSet<QString> codes;
    for (const UfficioIVA& row : UfficiIVA) codes.insert(QString::fromLatin1(row.code));
    EXPECT_EQ(codes.size(), 104);
    for (int n = 1; n <= 102; ++n) EXPECT_TRUE(codes.contains(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')))) << n;

    struct Case {
        const char* code;
        const char* office;
    };
    const Case cases[] = {
        {"001", "Torino"}, {"040", "Forlì"}, {"058", "Roma 1"}, {"096", "Monza (Milano 2)"},
        {"099", "Chiavari (Genova 2)"}, {"101", "Bologna 2"}, {"120", "Bologna 2"}, {"102", "Napoli 2"},
        {"121", "Napoli 2"}, {"000", ""}, {"103", ""}, {"119", ""}, {"122", ""}, {"999", ""},
    };
    // Codes not in the table, including 000 and the gap from 103 to 119, give an empty string.
    for (const Case& c : cases) EXPECT_EQ(UfficioIVAText(QString::fromLatin1(c.code)), QString::fromUtf8(c.office)) << c.code;
}

TEST(CheckCarta, Numbers)
{
    struct Case {
        const char* text;
        int result;
    };
    // Zero means the checksum failed or there were no digits. Otherwise every result here equals
    // the first digit minus 2, so 3 gives 1, 7 gives 5 and a leading 0 gives -2. Blanks and dashes
    // are skipped and only the first 20 characters are read, so the dashed case's trailing 2 is
    // ignored, while 17 digits fail.
    const Case cases[] = {
        {"4111111111111111", 2},  {"4012888888881881", 2}, {"4111111111111112", 0},
        {"5555555555554444", 3},  {"5105105105105100", 3}, {"6011111111111117", 4},
        {"378282246310005", 1},   {"343434343434343", 1},  {"30569309025904", 1},
        {"38520000023237", 1},    {"3530111333300000", 1}, {"3212345678901239", 1},
        {"7111111111111114", 5},  {"0111111111111119", -2},
        {"4111 1111 1111 1111", 2},     // separators are skipped
        {"4111-1111-1111-1111 2", 2},   // the 21st character is not read
        {"41111111111111112", 0},
        {"", 0}, {"abc", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckCarta(QString::fromLatin1(c.text)), c.result) << c.text;
}

TEST(CheckCarta, Families)
{
    struct Case {
        int r;
        const char* field;
        const char* family;
    };
    // With result 1, the family comes from the leading two digits: 30, 36 and 38 give Diner's
    // Club, 34 and 37 American Express, 31, 33 and 35 JCB, and 32 and 39 nothing. Results 2 to 4
    // name a family directly, while 0 and 5 give none.
    const Case cases[] = {
        {1, "30569309025904", "Diner's Club / Carte Blanche"}, {1, "36148900647913", "Diner's Club / Carte Blanche"},
        {1, "38520000023237", "Diner's Club / Carte Blanche"}, {1, "378282246310005", "American Express"},
        {1, "343434343434343", "American Express"},          {1, "3111111111111113", "JCB"},
        {1, "3311111111111111", "JCB"},                       {1, "3530111333300000", "JCB"},
        {1, "3212345678901239", ""},                          {1, "3912345678901232", ""},
        {2, "4111111111111111", "Visa"},                      {3, "5555555555554444", "MasterCard"},
        {4, "6011111111111117", "Discover"},                  {0, "4111111111111112", ""},
        {5, "7111111111111114", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardFamily(c.r, QString::fromLatin1(c.field)), QString::fromLatin1(c.family)) << c.field;
}

TEST(CheckIBAN, ChangeAlpha)
{
    // Each upper-case letter becomes its number from A = 10 to Z = 35, and everything else is left
    // as it is, so IT60X gives 18 29 6 0 33.
    EXPECT_EQ(ChangeAlpha("A"), "10");
    EXPECT_EQ(ChangeAlpha("Z"), "35");
    EXPECT_EQ(ChangeAlpha("IT60X"), "18296033");
    EXPECT_EQ(ChangeAlpha("a-1"), "a-1");
}

TEST(CheckIBAN, CalculateDigits)
{
    // A valid IBAN leaves a remainder of 1. A leading iban is skipped, and an empty text or one
    // with a character outside letters and digits gives 0.
    EXPECT_EQ(CalculateDigits("IT60X0542811101000000123456"), 1);
    // With check digits 00 the remainder is 98 minus the right check digits.
    EXPECT_EQ(CalculateDigits("IT00X0542811101000000123456"), 98 - 60);
    EXPECT_EQ(CalculateDigits("GB00WEST12345698765432"), 98 - 82);
    EXPECT_EQ(CalculateDigits("ibanIT60X0542811101000000123456"), 1);
    EXPECT_EQ(CalculateDigits(""), 0);
    EXPECT_EQ(CalculateDigits("IT60X054281110100000012345-"), 0);
}

TEST(CheckIBAN, Texts)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // Letters are accepted in either case, and a leading IBAN and blanks are skipped. A foreign
    // length passes when its checksum holds, while swapped adjacent digits or a changed check
    // digit fail.
    const Case cases[] = {
        {"IT60X0542811101000000123456", true},
        {"it60x0542811101000000123456", true},
        {"IT60X0542811101000000132456", false},   // two adjacent digits swapped
        {"IT61X0542811101000000123456", false},
        {"IBANIL620108000000099999999", true},    // "IBAN" and a foreign IBAN of 23 characters
        {"IBANAE070331234567890123456", true},
        {"IT60 X054 2811 1010 0000 0123 456", true},
        {"GB82WEST12345698765432", true},
        {"IT60X0542811101000000123-56", false},
        {"IT60X05428111010000001234\xC3\xA8", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckIBAN(QString::fromUtf8(c.text)), c.valid) << c.text;
}
