/*
 * Tests CardRecord, a fixed record of 3643 bytes laid out by FornitoreLayout, in which each text
 * field is a length byte followed by room for its capacity of Windows-1252 characters. setValue
 * trims the text, cuts it to capacity and encodes it, touching only its own field's bytes. value
 * decodes a field by index or by name, and reads a length byte larger than the capacity as the
 * capacity. Building a record from bytes of the wrong size throws, and so does looking up an
 * unknown field name.
 */
#include "common/record.h"
#include <gtest/gtest.h>

namespace {
// Offsets of a few supplier fields, as the record description gives them.
constexpr int kDitta = 0, kProvRes = 274, kDaRicontattare = 2134, kFile01 = 2137, kDesc03 = 3392;

// Returns n raw bytes from offset, so a test can compare a field's stored form directly.
QByteArray bytesAt(const CardRecord& r, int offset, int n) { return r.bytes().mid(offset, n); }
}

TEST(RecordCodec, NewRecordHasEveryFieldEmpty)
{
    const CardRecord r(FornitoreLayout());
    ASSERT_EQ(r.bytes().size(), 3643);
    for (int i = 0; i < r.layout().fieldCount(); ++i) EXPECT_EQ(r.value(i), QString()) << i;
}

TEST(RecordCodec, WritesTrimmedCutWindows1252Text)
{
    // Trimming leaves "Rossi Ricambi" at 13 characters, hence the length byte 0x0D. ProvRes keeps
    // only its first two characters, and File01 cuts 260 characters to 250. The emoji is two
    // UTF-16 units yet becomes a single "?", just like each of the other two characters outside
    // the code page.
    struct Case {
        const char* field;
        int offset;
        QString in;
        QByteArray stored;  // length byte and characters
        QString readBack;
    };
    const QString long260 = QString(260, QLatin1Char('x'));
    const Case cases[] = {
        {"Ditta", kDitta, QStringLiteral("  Rossi Ricambi \t\r\n"), QByteArray("\x0D" "Rossi Ricambi"),
         QStringLiteral("Rossi Ricambi")},
        {"Ditta", kDitta, QString(), QByteArray(1, '\0'), QString()},
        {"ProvRes", kProvRes, QStringLiteral(" milano "), QByteArray("\x02" "mi"), QStringLiteral("mi")},
        {"DaRicontattare", kDaRicontattare, kFlagYes, QByteArray("\x02\x53\xEC", 3), QStringLiteral("S\u00EC")},
        {"DaRicontattare", kDaRicontattare, kFlagNo, QByteArray("\x02" "No"), QStringLiteral("No")},
        {"File01", kFile01, long260, QByteArray(1, char(250)) + QByteArray(250, 'x'), QString(250, QLatin1Char('x'))},
        // Characters of the code page, the euro sign among them.
        {"Desc03", kDesc03, QStringLiteral("\u20AC \u00E8 \u00C0"), QByteArray("\x05\x80\x20\xE8\x20\xC0", 6),
         QStringLiteral("\u20AC \u00E8 \u00C0")},
        // Characters the code page cannot hold become "?", one byte each.
        {"Ditta", kDitta, QStringLiteral("a\u65E5\u672C\U0001F600b"), QByteArray("\x05" "a???b"),
         QStringLiteral("a???b")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        CardRecord r(FornitoreLayout());
        r.setValue(QString::fromLatin1(c.field), c.in);
        EXPECT_EQ(bytesAt(r, c.offset, int(c.stored.size())), c.stored);
        EXPECT_EQ(r.value(QString::fromLatin1(c.field)), c.readBack);
    }
}

TEST(RecordCodec, WritingTouchesOnlyItsField)
{
    CardRecord r(FornitoreLayout());
    r.setValue(QStringLiteral("Ditta"), QString(50, QLatin1Char('D')));
    r.setValue(QStringLiteral("Recapito"), QString(50, QLatin1Char('R')));
    const QByteArray before = r.bytes();
    r.setValue(QStringLiteral("Titolare"), QString(300, QLatin1Char('T')));
    // The 300 characters are cut to 120. The bytes before 51, which hold Ditta's length byte and
    // its 50 characters, must stay unchanged, and so must everything from 172 on. Titolare
    // therefore writes only within the 121 bytes between.
    EXPECT_EQ(r.bytes().left(51), before.left(51));
    EXPECT_EQ(r.bytes().mid(172), before.mid(172));
    EXPECT_EQ(r.value(QStringLiteral("Titolare")), QString(120, QLatin1Char('T')));
}

TEST(RecordCodec, LengthByteAboveCapacityReadsAsCapacity)
{
    QByteArray bytes(3643, '\0');
    // ProvRes holds two characters, so a length byte of 200 reads as 2 and gives "MI". The 'Z'
    // belonging to the next field is never read. Desc03's length byte of 255 likewise reads as
    // 250.
    bytes[kProvRes] = char(200);
    bytes[kProvRes + 1] = 'M';
    bytes[kProvRes + 2] = 'I';
    bytes[kProvRes + 3] = 'Z';  // the first byte of the next field
    bytes[kDesc03] = char(255);
    for (int i = 1; i <= 250; ++i) bytes[kDesc03 + i] = 'q';
    const CardRecord r(FornitoreLayout(), bytes);
    EXPECT_EQ(r.value(QStringLiteral("ProvRes")), QStringLiteral("MI"));
    EXPECT_EQ(r.value(QStringLiteral("Desc03")), QString(250, QLatin1Char('q')));
}

TEST(RecordCodec, ReadsEveryByteAsSomeCharacter)
{
    QByteArray bytes(3643, '\0');
    bytes[kDitta] = 4;
    bytes[kDitta + 1] = char(0x80);
    // 0x81 has no character in Windows-1252, so it is read as U+0081 and no byte is lost. 0x80
    // becomes the euro sign and 0x9F becomes Ÿ.
    bytes[kDitta + 2] = char(0x81);  // left undefined by the code page
    bytes[kDitta + 3] = char(0x9F);
    bytes[kDitta + 4] = char(0xFF);
    const CardRecord r(FornitoreLayout(), bytes);
    EXPECT_EQ(r.value(0), QStringLiteral("\u20AC\u0081\u0178\u00FF"));
}

TEST(RecordCodec, UnknownFieldAndWrongSizeAreRefused)
{
    CardRecord r(FornitoreLayout());
    EXPECT_THROW(r.value(QStringLiteral("Nessuno")), std::out_of_range);
    EXPECT_THROW(CardRecord(FornitoreLayout(), QByteArray(100, '\0')), std::invalid_argument);
}

TEST(RecordCodec, EuroSignIsReadAtEveryPositionOfALongValue)
{
    // Puts the euro byte 0x80 at each of the first 40 positions among 0xE8 bytes, so the euro must
    // decode correctly wherever it sits in a long value.
    for (int p = 0; p < 40; ++p) {
        QByteArray bytes(3643, '\0');
        bytes[kDitta] = 40;
        for (int i = 0; i < 40; ++i) bytes[kDitta + 1 + i] = i == p ? char(0x80) : char(0xE8);
        QString expected(40, QChar(0x00E8));
        expected[p] = QChar(0x20AC);
        EXPECT_EQ(CardRecord(FornitoreLayout(), bytes).value(0), expected) << p;
    }
}
