#include "common/exportrows.h"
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

QString Value(const ExportValue& v, const CardRecord& r)
{
    QString out = QStringLiteral("|");
    v(r, out);
    return out;
}
}  // namespace

TEST(ExportRows, FieldValuesAreTrimmedAndDecoded)
{
    const ExportValue prov = ExportField(FornitoreLayout(), "ProvRes");
    const ExportValue comune = ExportField(FornitoreLayout(), "ComuneRes");
    // A length byte above the capacity reads as the capacity, never into the next field.
    EXPECT_EQ(Value(prov, RawRecord(QByteArray("\xFF" "FCX", 4), QByteArray("\x01Z", 2))), "|FC");
    EXPECT_EQ(Value(comune, RawRecord(QByteArray(), QByteArray("\x0B \tForl\xEC\x80\x81\r ", 12))),
              QString::fromUtf8("|Forlì€\u0081"));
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
    ASSERT_EQ(rows.rowCount(), 3);
    const char* expected[3][2] = {{"Milano", "MI"}, {"", ""}, {"", "RM"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(rows.cell(r, c).toString(), QString::fromUtf8(expected[r][c]));
}
