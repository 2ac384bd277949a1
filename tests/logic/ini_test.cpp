/*
 * Tests the INI helpers that read and rewrite one key of one section in raw bytes. IniReadValue
 * finds a value by section and key names, ignoring their case. IniWriteValue replaces a value, or
 * adds a missing key or section, while keeping every other byte and the file's own line endings.
 * kSample mixes comments, blanks around keys and values, and a last line without an ending.
 */
#include "common/ini.h"
#include <gtest/gtest.h>

namespace {
const QByteArray kSample =
    "; Impostazioni\r\n"
    "[Generale]\r\n"
    "Valore=non questo\r\n"
    "\r\n"
    "[accesso]\r\n"
    "# commento Valore=X\r\n"
    "  VALORE =  AB12  \r\n"
    "Altro=1\r\n"
    "\r\n"
    "[Fine]\r\n"
    "x=y";
}

TEST(Ini, ReadsTheValueOfItsOwnSectionOnly)
{
    // The cases cover a key hidden in a comment line, a key before any section, a leading
    // byte-order mark, a value holding '=', and a repeated section, where the first one's value is
    // read.
    const struct {
        QByteArray text, section, key, value;
    } cases[] = {
        {kSample, "Accesso", "Valore", "AB12"},
        {kSample, "Generale", "valore", "non questo"},
        {kSample, "Fine", "x", "y"},
        {kSample, "Accesso", "Manca", ""},
        {kSample, "Manca", "Valore", ""},
        {"", "Accesso", "Valore", ""},
        {"Valore=fuori\n[Accesso]\nAltro=2\n", "Accesso", "Valore", ""},
        {"[Accesso]\nValore=\n", "Accesso", "Valore", ""},
        {"\xEF\xBB\xBF[Accesso]\nValore=A=B\n", "Accesso", "Valore", "A=B"},
        {"[Accesso]\nValore=1\n[Accesso]\nValore=2\n", "Accesso", "Valore", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniReadValue(c.text, c.section, c.key), c.value) << c.text.constData();
}

TEST(Ini, ReplacingAValueKeepsEveryOtherByte)
{
    QByteArray expected = kSample;
    // Only the value and its trailing blanks change; the key's capitals and the blanks around '='
    // stay as they were.
    expected.replace("  VALORE =  AB12  \r\n", "  VALORE =  FF00\r\n");
    EXPECT_EQ(IniWriteValue(kSample, "Accesso", "Valore", "FF00"), expected);
    // Bare line feeds stay bare; a last line without an ending gets none.
    EXPECT_EQ(IniWriteValue("[Accesso]\nValore=1\nk=2\n", "Accesso", "Valore", "FF"), QByteArray("[Accesso]\nValore=FF\nk=2\n"));
    EXPECT_EQ(IniWriteValue("[Accesso]\r\nValore=1", "Accesso", "Valore", "FF"), QByteArray("[Accesso]\r\nValore=FF"));
}

TEST(Ini, AddsAMissingKeyAtTheEndOfItsSection)
{
    const QByteArray text = "[Accesso]\r\nAltro=1\r\n\r\n[Fine]\r\nx=y\r\n";
    // The new key goes after the section's last key, before the blank line and the next header.
    EXPECT_EQ(IniWriteValue(text, "Accesso", "Valore", "AB"),
              QByteArray("[Accesso]\r\nAltro=1\r\nValore=AB\r\n\r\n[Fine]\r\nx=y\r\n"));
    // Header as the last line, without a line ending, in a file of bare line feeds.
    EXPECT_EQ(IniWriteValue("; c\n[Accesso]", "Accesso", "Valore", "AB"), QByteArray("; c\n[Accesso]\nValore=AB\n"));
}

TEST(Ini, AddsAMissingSectionAtTheEnd)
{
    const struct {
        QByteArray before, after;
    } cases[] = {
        {"", "[Accesso]\r\nValore=AB\r\n"},
        {"[Altro]\nk=v\n", "[Altro]\nk=v\n[Accesso]\nValore=AB\n"},
        {"[Altro]\r\nk=v", "[Altro]\r\nk=v\r\n[Accesso]\r\nValore=AB\r\n"},
    };
    // A new section takes the file's own line ending, or CRLF when the file is empty, and a last
    // line without an ending gets one first.
    for (const auto& c : cases) EXPECT_EQ(IniWriteValue(c.before, "Accesso", "Valore", "AB"), c.after);
}
