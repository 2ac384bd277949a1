#include "shell/Crypt.h"
#include <gtest/gtest.h>

namespace {
QString allBytes()
{
    QString s;
    for (int c = 0; c < 256; ++c) s += QChar(char16_t(c));
    return s;
}
}

// Stored forms worked out by hand and with a separate script from the algorithm and the
// constants. They must never change: stores already written depend on them.
TEST(Crypt, KnownStoredForms)
{
    const struct {
        const char* plain;
        const char* stored;
    } cases[] = {
        {"", ""},
        {"A", "E2"},    // 0x41 xor 0xA3, the high byte of the initial key
        {"AA", "E2F9"}, // the key has moved on: the same letter scrambles differently
        {"GIRASOLEBIANCO", "E4DAB2BE1E4CC6849753EBB18C7B"},  // the first-access store
        {"NUOVA", "ED3C01E807"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TCrypt::Encripta(QString::fromLatin1(c.plain)), QString::fromLatin1(c.stored)) << c.plain;
        EXPECT_EQ(TCrypt::Desencripta(QString::fromLatin1(c.stored)), QString::fromLatin1(c.plain)) << c.stored;
    }
}

TEST(Crypt, EveryByteRoundTripsAndLongTextsAreWhole)
{
    const QString bytes = allBytes();
    const QString stored = TCrypt::Encripta(bytes);
    ASSERT_EQ(stored.size(), 512);
    for (QChar c : stored) EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'));
    EXPECT_EQ(TCrypt::Desencripta(stored), bytes);

    QString long300;
    for (int i = 0; i < 300; ++i) long300 += QChar(char16_t('A' + i % 26));
    const QString stored300 = TCrypt::Encripta(long300);
    EXPECT_EQ(stored300.size(), 600);
    EXPECT_EQ(TCrypt::Desencripta(stored300), long300);
    EXPECT_EQ(TCrypt::Encripta(long300), stored300);  // deterministic
}

TEST(Crypt, ReadingIgnoresAnOddLastDigitAndAcceptsLowerCase)
{
    EXPECT_EQ(TCrypt::Desencripta(QStringLiteral("E2F97")), QStringLiteral("AA"));
    EXPECT_EQ(TCrypt::Desencripta(QStringLiteral("7")), QString());
    EXPECT_EQ(TCrypt::Desencripta(QStringLiteral("e4dab2be1e4cc6849753ebb18c7b")), QStringLiteral("GIRASOLEBIANCO"));
    EXPECT_EQ(TCrypt::Desencripta(QStringLiteral("e4DaB2be1E4cc6849753EBB18C7b")), QStringLiteral("GIRASOLEBIANCO"));
}

TEST(Crypt, ANonHexPairFailsTheWholeCall)
{
    for (const char* bad : {"ZZ", "E2G9", "E2 9", "E2F9+1", " E2F", "0x", "E2\xC3\xA8" "0"}) {
        EXPECT_THROW(TCrypt::Desencripta(QString::fromUtf8(bad)), CryptConversionError) << bad;
    }
}

TEST(Crypt, OnlyTheLowEightBitsOfACharacterAreStored)
{
    EXPECT_EQ(TCrypt::Encripta(QString::fromUtf8("\u0141")), TCrypt::Encripta(QStringLiteral("A")));
    EXPECT_EQ(TCrypt::Desencripta(TCrypt::Encripta(QString::fromUtf8("è"))), QString::fromUtf8("è"));
}
