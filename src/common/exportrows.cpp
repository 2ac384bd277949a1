#include "common/exportrows.h"
#include "common/archive.h"
#include "common/cp1252.h"
#include <stdexcept>
#include <string>

namespace {
// The field's stored bytes without leading and trailing blanks and control characters (a length
// byte above the capacity reads as the capacity), copied to d, which has room for capacity bytes.
// Returns the end of the copy. Cells are short: a plain loop copies them faster than memcpy.
char* CopyTrimmedField(const CardRecord& r, int offset, int capacity, char* d)
{
    const auto* p = reinterpret_cast<const unsigned char*>(r.bytes().constData()) + offset;
    int b = 0, e = qMin(int(p[0]), capacity);
    ++p;
    while (b < e && p[b] <= 32) ++b;
    while (e > b && p[e - 1] <= 32) --e;
    for (int i = b; i < e; ++i) *d++ = char(p[i]);
    return d;
}

// Room for n more bytes after out's text, grown geometrically (reserve alone is not).
char* Room(QByteArray& out, qsizetype n)
{
    const qsizetype need = out.size() + n;
    if (out.capacity() < need) out.reserve(qMax(need, 2 * out.capacity()));
    return out.data() + out.size();
}
}  // namespace

ExportValue ExportValue::Field(int offset, int capacity)
{
    ExportValue v;
    v.m_offset = offset;
    v.m_capacity = capacity;
    return v;
}

void ExportValue::operator()(const CardRecord& card, QByteArray& out) const
{
    if (m_offset < 0) {
        if (m_append) m_append(card, out);
        return;
    }
    char* d = Room(out, m_capacity);
    out.resize(CopyTrimmedField(card, m_offset, m_capacity, d) - out.constData());
}

ExportValue ExportField(const RecordLayout& layout, const char* field)
{
    const int i = layout.indexOf(QLatin1String(field));
    if (i < 0) throw std::out_of_range(std::string("unknown field ") + field);
    return ExportValue::Field(layout.offset(i), layout.capacity(i));
}

QString ExportRows::text(int row, int column) const
{
    const QByteArrayView b = cell(row, column);
    return FromCp1252(b.data(), int(b.size()));
}

ExportRows::Block& ExportRows::last()
{
    if (m_blocks.empty()) m_blocks.emplace_back();
    return m_blocks.back();
}

void ExportRows::add(const CardRecord& card, const std::vector<ExportColumn>& columns, int number)
{
    if (int(columns.size()) != m_columns) throw std::invalid_argument("wrong column count");
    Block& b = last();
    for (const ExportColumn& c : columns) {
        c.value(card, b.text);
        b.ends.push_back(b.text.size());
    }
    b.numbers.push_back(number > 0 ? number : m_rowCount + 1);
    ++m_rowCount;
}

void ExportRows::addCopy(const ExportRows& from, int row)
{
    if (from.m_columns != m_columns) throw std::invalid_argument("wrong column count");
    Block& b = last();
    for (int c = 0; c < m_columns; ++c) {
        b.text.append(from.cell(row, c));
        b.ends.push_back(b.text.size());
    }
    b.numbers.push_back(from.number(row));
    ++m_rowCount;
}

void ExportRows::addEmpty()
{
    Block& b = last();
    for (int c = 0; c < m_columns; ++c) b.ends.push_back(b.text.size());
    b.numbers.push_back(0);
    ++m_rowCount;
}

void ExportRows::append(ExportRows&& from, int numberOffset)
{
    if (from.m_columns != m_columns) throw std::invalid_argument("wrong column count");
    for (Block& b : from.m_blocks) {
        if (b.numbers.empty()) continue;
        b.firstRow = m_rowCount;
        for (int& n : b.numbers)
            if (n > 0) n += numberOffset;
        m_rowCount += int(b.numbers.size());
        // An empty block where rows would have been added goes; rows added later start a new one.
        if (!m_blocks.empty() && m_blocks.back().numbers.empty()) m_blocks.pop_back();
        m_blocks.push_back(std::move(b));
    }
    from = ExportRows(m_columns);
    // Rows added from here on go to a block of their own.
    m_blocks.emplace_back();
    m_blocks.back().firstRow = m_rowCount;
}

void ReadExportRows(const CardArchive& archive, const std::vector<ExportColumn>& columns, ExportRows& rows,
                    const ExportFilter& take)
{
    // Without a filter every card is a row: room for a part's rows is taken at its first one.
    const int perPart = take ? 0 : archive.count() / archive.parts() + 1;
    // Each part numbers its rows from 1; joined in order, they are numbered by the count taken.
    int taken = 0;
    ScanInParts(
        archive, ExportRows(rows.columns()),
        [&](ExportRows& part, int, const CardRecord& card) {
            if (take && !take(card)) return;
            if (perPart > 0 && part.rowCount() == 0) part.reserve(perPart);
            part.add(card, columns);
        },
        [&](ExportRows& part) {
            const int n = part.rowCount();
            rows.append(std::move(part), taken);
            taken += n;
        });
}
