#include "common/exportrows.h"
#include "common/archive.h"
#include "common/cp1252.h"
#include <stdexcept>
#include <string>

namespace {
// The field's stored bytes without leading and trailing blanks and control characters (a length
// byte above the capacity reads as the capacity).
void AppendTrimmedField(const CardRecord& r, int offset, int capacity, QByteArray& out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(r.bytes().constData()) + offset;
    int b = 0, e = qMin(int(p[0]), capacity);
    ++p;
    while (b < e && p[b] <= 32) ++b;
    while (e > b && p[e - 1] <= 32) --e;
    if (b == e) return;
    // resize grows the buffer geometrically; append of a run of bytes does not always. Cells are
    // short: a plain loop copies them faster than a call to memcpy.
    const qsizetype at = out.size();
    out.resize(at + (e - b));
    char* d = out.data() + at;
    for (int i = b; i < e; ++i) *d++ = char(p[i]);
}
}  // namespace

ExportValue ExportField(const RecordLayout& layout, const char* field)
{
    const int i = layout.indexOf(QLatin1String(field));
    if (i < 0) throw std::out_of_range(std::string("unknown field ") + field);
    const int offset = layout.offset(i), capacity = layout.capacity(i);
    return [offset, capacity](const CardRecord& r, QByteArray& out) { AppendTrimmedField(r, offset, capacity, out); };
}

QString ExportRows::text(int row, int column) const
{
    const QByteArrayView b = cell(row, column);
    return FromCp1252(b.data(), int(b.size()));
}

void ExportRows::add(const CardRecord& card, const std::vector<ExportColumn>& columns, int number)
{
    if (int(columns.size()) != m_columns) throw std::invalid_argument("wrong column count");
    const int n = number > 0 ? number : rowCount() + 1;
    for (const ExportColumn& c : columns) {
        c.value(card, m_text);
        m_ends.push_back(m_text.size());
    }
    m_numbers.push_back(n);
}

void ExportRows::addCopy(const ExportRows& from, int row)
{
    if (from.m_columns != m_columns) throw std::invalid_argument("wrong column count");
    for (int c = 0; c < m_columns; ++c) {
        m_text.append(from.cell(row, c));
        m_ends.push_back(m_text.size());
    }
    m_numbers.push_back(from.number(row));
}

void ExportRows::addEmpty()
{
    for (int c = 0; c < m_columns; ++c) m_ends.push_back(m_text.size());
    m_numbers.push_back(0);
}

void ReadExportRows(const CardArchive& archive, const std::vector<ExportColumn>& columns, ExportRows& rows,
                    const ExportFilter& take)
{
    int taken = 0;
    archive.scan([&](int, const CardRecord& card) {
        if (take && !take(card)) return;
        rows.add(card, columns, ++taken);
    });
}
