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
