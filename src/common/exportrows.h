#pragma once
#include "common/record.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <type_traits>
#include <vector>

class CardArchive;

// Appends the text of one cell for a card, in Windows-1252 (the archives' code page, which the
// spreadsheet file is written in too): a stored field copied trimmed (ExportField), or any
// function that appends the text.
class ExportValue {
public:
    ExportValue() = default;
    template <class F, class = std::enable_if_t<std::is_invocable_v<const F&, const CardRecord&, QByteArray&> &&
                                                !std::is_same_v<std::decay_t<F>, ExportValue>>>
    ExportValue(F append) : m_append(std::move(append))
    {
    }
    // The stored field at offset (its length byte) with the capacity, copied trimmed.
    static ExportValue Field(int offset, int capacity);

    void operator()(const CardRecord& card, QByteArray& out) const;

private:
    int m_offset = -1;  // -1: not a stored field
    int m_capacity = 0;
    std::function<void(const CardRecord&, QByteArray&)> m_append;
};

// One column of a spreadsheet export, as the export window shows it and as the file heads it.
struct ExportColumn {
    QString gridHeader;
    int gridWidth;
    QString fileTitle;  // fixed header cell of the file
    int fileWidth;
    bool readOnly;      // false: the user can edit the column's cells in the grid
    ExportValue value;
};

// The value of a field, trimmed, as stored.
ExportValue ExportField(const RecordLayout& layout, const char* field);

// Which cards an export takes (all when empty). May throw: the fill stops there.
using ExportFilter = std::function<bool(const CardRecord& card)>;

// Cell texts of cards, row by row, kept in runs of Windows-1252 text (one per block of rows read
// together), each row with the number it was given ("N." of the grid; 0 for none).
class ExportRows {
public:
    explicit ExportRows(int columns = 0) : m_columns(columns) {}

    int columns() const { return m_columns; }
    int rowCount() const { return m_rowCount; }
    // The cell's text in Windows-1252.
    QByteArrayView cell(int row, int column) const
    {
        const Block& b = block(row);
        const std::size_t i = std::size_t(row - b.firstRow) * std::size_t(m_columns) + std::size_t(column);
        const qsizetype begin = i == 0 ? 0 : b.ends[i - 1];
        return QByteArrayView(b.text.constData() + begin, b.ends[i] - begin);
    }
    // The cell's text.
    QString text(int row, int column) const;
    // Calls f(row, text) for the cells of one column in rows from .. to - 1, in Windows-1252, row
    // by row.
    template <class F>
    void forEachCell(int column, int from, int to, F&& f) const
    {
        for (const Block& b : m_blocks) {
            const int first = qMax(from, b.firstRow), end = qMin(to, b.firstRow + int(b.numbers.size()));
            for (int r = first; r < end; ++r) {
                const std::size_t at = std::size_t(r - b.firstRow) * std::size_t(m_columns) + std::size_t(column);
                const qsizetype begin = at == 0 ? 0 : b.ends[at - 1];
                f(r, QByteArrayView(b.text.constData() + begin, b.ends[at] - begin));
            }
        }
    }

    // The number the row was given.
    int number(int row) const
    {
        const Block& b = block(row);
        return b.numbers[std::size_t(row - b.firstRow)];
    }

    void reserve(int rows)
    {
        Block& b = last();
        b.ends.reserve(std::size_t(rows) * std::size_t(m_columns));
        b.numbers.reserve(std::size_t(rows));
    }
    // One row more: the cells of the card, numbered rowCount() + 1 unless a number is given.
    void add(const CardRecord& card, const std::vector<ExportColumn>& columns, int number = 0);
    // One row more: a copy of a row of another run with the same columns.
    void addCopy(const ExportRows& from, int row);
    // One row more with empty cells and no number.
    void addEmpty();
    // The rows of another run with the same columns moved after these, their numbers raised by
    // numberOffset (those without a number keep none). Their texts are not copied.
    void append(ExportRows&& from, int numberOffset);

private:
    struct Block {
        int firstRow = 0;
        QByteArray text;
        std::vector<qsizetype> ends;  // where each cell ends in text
        std::vector<int> numbers;     // one per row
    };
    const Block& block(int row) const
    {
        if (m_blocks.size() == 1) return m_blocks.front();
        // The last block whose first row is not after row.
        std::size_t lo = 0, hi = m_blocks.size();
        while (hi - lo > 1) {
            const std::size_t mid = (lo + hi) / 2;
            if (m_blocks[mid].firstRow <= row)
                lo = mid;
            else
                hi = mid;
        }
        return m_blocks[lo];
    }
    Block& last();  // the block rows are added to

    int m_columns;
    int m_rowCount = 0;
    std::vector<Block> m_blocks;
};

// Every card of the archive in file order that take accepts (every card when take is empty), one
// row each, added to rows and numbered by the count of cards taken so far. The archive is read
// by several threads at once: take and the columns' values are called from any of them, so they
// may only read what they share. Throws ArchiveError, or what take throws; the rows read before
// a failure stay (those of the parts of the archive read whole before the part that failed, and
// that part's rows read before the failure).
void ReadExportRows(const CardArchive& archive, const std::vector<ExportColumn>& columns, ExportRows& rows,
                    const ExportFilter& take = {});
