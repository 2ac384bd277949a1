/*
 * Tests the text helpers and the Windows-1252 conversion: trimming, ASCII-only case folding,
 * substring functions, the digit check, and byte round trips.
 */
#include "common/cp1252.h"
#include "common/text.h"
#include <gtest/gtest.h>

TEST(Text, TrimRemovesBlanksAndControlCharactersOnly)
{
    // Only blanks and control characters go; a non-breaking space is kept, and an all-blank string
    // comes back null.
    EXPECT_EQ(Trim(QStringLiteral(" \t\r\n ab c \x01")), QStringLiteral("ab c"));
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
    EXPECT_EQ(Trim(QString::fromUtf8("\u00A0x\u00A0")), QString::fromUtf8("\u00A0x\u00A0"));
}

TEST(Text, CaseFoldingTouchesOnlyAsciiLetters)
{
    EXPECT_EQ(UpperCase(QString::fromUtf8("girasole àè z")), QString::fromUtf8("GIRASOLE àè Z"));
    EXPECT_EQ(LowerCase(QString::fromUtf8("ROSSI ÀÈ")), QString::fromUtf8("rossi ÀÈ"));
}

TEST(Text, PiecesOfText)
{
    EXPECT_EQ(LeftStr("abcdef", 2), "ab");
    EXPECT_EQ(LeftStr("ab", 5), "ab");
    EXPECT_EQ(RightStr("abcdef", 2), "ef");
    EXPECT_EQ(RightStr("ab", 5), "ab");
    // MidStr counts from 1: position 2 for 3 characters gives bcd, and a start past the end gives
    // an empty string.
    EXPECT_EQ(MidStr("abcdef", 2, 3), "bcd");
    EXPECT_EQ(MidStr("abcdef", 7, 3), "");
    // PadCut trims first, then pads with blanks or cuts to the width.
    EXPECT_EQ(PadCut(" ab ", 4), "ab  ");
    EXPECT_EQ(PadCut("abcdef", 4), "abcd");
}

TEST(Text, IsStrANumber)
{
    EXPECT_TRUE(IsStrANumber("0123"));
    EXPECT_FALSE(IsStrANumber(""));
    EXPECT_FALSE(IsStrANumber("12 3"));
    EXPECT_FALSE(IsStrANumber("-1"));
}

TEST(Cp1252, RoundTripAndUnrepresentable)
{
    const QString s = QString::fromUtf8("Sì €‰ ŽÿĀ😀");
    const QByteArray b = ToCp1252(s);
    // Characters outside the code page each become one '?', and the emoji's surrogate pair also
    // becomes just one.
    EXPECT_EQ(b, QByteArray("S\xEC \x80\x89 \x8E\xFF??"));
    EXPECT_EQ(FromCp1252(QByteArray("S\xEC")), QString::fromUtf8("Sì"));
    // Bytes the code page leaves unassigned come back as the control character of the same value.
    EXPECT_EQ(FromCp1252(QByteArray("\x81\x9D")), QString::fromUtf8("\u0081\u009D"));
}
