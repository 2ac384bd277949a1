#include "common/exportrows.h"
#include "ScanInParts.h"
#include "common/archive.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A supplier record whose ProvRes field (offset 274, capacity 2) and the following ComuneRes
// (offset 277) hold the given raw bytes.
CardRecord RawRecord(const QByteArray& prov, const QByteArray& comune)
{
    QByteArray bytes(FornitoreLayout().size(), '\0');
    bytes.replace(274, prov.size(), prov);
    bytes.replace(277, comune.size(), comune);
    return CardRecord(FornitoreLayout(), bytes);
}

QByteArray Value(const ExportValue& v, const CardRecord& r)
{
    QByteArray out = "|";
    v(r, out);
    return out;
}
}  // namespace

TEST(ExportRows, FieldValuesAreTrimmedAsStored)
{
    const ExportValue prov = ExportField(FornitoreLayout(), "ProvRes");
    const ExportValue comune = ExportField(FornitoreLayout(), "ComuneRes");
    // A length byte above the capacity reads as the capacity, never into the next field.
    EXPECT_EQ(Value(prov, RawRecord(QByteArray("\xFF" "FCX", 4), QByteArray("\x01Z", 2))), "|FC");
    EXPECT_EQ(Value(comune, RawRecord(QByteArray(), QByteArray("\x0B \tForl\xEC\x80\x81\r ", 12))),
              QByteArray("|Forl\xEC\x80\x81"));
    EXPECT_EQ(Value(comune, RawRecord(QByteArray(), QByteArray("\x03 \t ", 4))), "|");
    EXPECT_THROW(ExportField(FornitoreLayout(), "Nessuno"), std::out_of_range);
}

TEST(ExportRows, CellsRowByRow)
{
    const std::vector<ExportColumn> columns{
        {"A", 1, "A", 1, true, ExportField(FornitoreLayout(), "ComuneRes")},
        {"B", 1, "B", 1, true, ExportField(FornitoreLayout(), "ProvRes")},
    };
    ExportRows rows(2);
    rows.add(RawRecord(QByteArray("\x02MI", 3), QByteArray("\x06Milano", 7)), columns);
    rows.add(RawRecord(QByteArray(), QByteArray()), columns);
    rows.add(RawRecord(QByteArray("\x02RM", 3), QByteArray()), columns);
    rows.add(RawRecord(QByteArray(), QByteArray("\x09 Forl\xEC\x80\x81 ", 10)), columns);
    ASSERT_EQ(rows.rowCount(), 4);
    const char* stored[4][2] = {{"Milano", "MI"}, {"", ""}, {"", "RM"}, {"Forl\xEC\x80\x81", ""}};
    const char* shown[4][2] = {{"Milano", "MI"}, {"", ""}, {"", "RM"}, {"Forlì€\u0081", ""}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(rows.cell(r, c), QByteArrayView(stored[r][c]));
            EXPECT_EQ(rows.text(r, c), QString::fromUtf8(shown[r][c]));
        }
}

// Rows read in parts by several threads are joined in file order and numbered by the count taken;
// a copy of a row and an empty row added after them stay in their place.
TEST(ExportRows, RowsReadInPartsAreNumberedInFileOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CardArchive archive = CardArchive::atPath(dir.filePath(QStringLiteral("Fornitori.pro")), FornitoreLayout());
    const int n = 1000;
    for (int k = 1; k <= n; ++k) {
        CardRecord r(FornitoreLayout());
        r.setValue(QStringLiteral("Ditta"), QString::number(k));
        archive.append(r);
    }
    const std::vector<ExportColumn> columns{{"A", 1, "A", 1, true, ExportField(FornitoreLayout(), "Ditta")}};
    const ForcedScanParts parts(4);
    for (const bool filtered : {false, true}) {
        SCOPED_TRACE(filtered);
        ExportRows rows(1);
        // The filter keeps every third card.
        ReadExportRows(archive, columns, rows,
                       filtered ? ExportFilter([](const CardRecord& r) { return r.value(0).toInt() % 3 == 0; })
                                : ExportFilter());
        const int taken = filtered ? n / 3 : n;
        ASSERT_EQ(rows.rowCount(), taken);
        for (int i = 0; i < taken; ++i) {
            ASSERT_EQ(rows.number(i), i + 1);
            ASSERT_EQ(rows.text(i, 0), QString::number(filtered ? 3 * (i + 1) : i + 1));
        }
        rows.addCopy(rows, 0);
        rows.addEmpty();
        ASSERT_EQ(rows.rowCount(), taken + 2);
        EXPECT_EQ(rows.text(taken, 0), rows.text(0, 0));
        EXPECT_EQ(rows.number(taken), 1);
        EXPECT_EQ(rows.text(taken + 1, 0), "");
        EXPECT_EQ(rows.number(taken + 1), 0);
        EXPECT_EQ(rows.text(taken - 1, 0), QString::number(filtered ? 3 * taken : taken));
    }
}
