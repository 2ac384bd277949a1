#pragma once
#include "common/record.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <vector>

class CardArchive;

// Appends the text of one cell for a card, in Windows-1252 (the archives' code page, which the
// spreadsheet file is written in too).
using ExportValue = std::function<void(const CardRecord& card, QByteArray& out)>;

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

// Cell texts of cards, row by row, kept in one run of Windows-1252 text, each row with the
// number it was given ("N." of the grid; 0 for none).
class ExportRows {
public:
    explicit ExportRows(int columns = 0) : m_columns(columns) {}

    int columns() const { return m_columns; }
    int rowCount() const { return int(m_numbers.size()); }
    // The cell's text in Windows-1252.
    QByteArrayView cell(int row, int column) const
    {
        const std::size_t i = std::size_t(row) * std::size_t(m_columns) + std::size_t(column);
        const qsizetype begin = i == 0 ? 0 : m_ends[i - 1];
        return QByteArrayView(m_text.constData() + begin, m_ends[i] - begin);
    }
    // The cell's text.
    QString text(int row, int column) const;

    // The number the row was given.
    int number(int row) const { return m_numbers[std::size_t(row)]; }

    void reserve(int rows)
    {
        m_ends.reserve(std::size_t(rows) * std::size_t(m_columns));
        m_numbers.reserve(std::size_t(rows));
    }
    // One row more: the cells of the card, numbered rowCount() + 1 unless a number is given.
    void add(const CardRecord& card, const std::vector<ExportColumn>& columns, int number = 0);
    // One row more: a copy of a row of another run with the same columns.
    void addCopy(const ExportRows& from, int row);
    // One row more with empty cells and no number.
    void addEmpty();

private:
    int m_columns;
    QByteArray m_text;
    std::vector<qsizetype> m_ends;  // where each cell ends in m_text
    std::vector<int> m_numbers;     // one per row
};

// Every card of the archive in file order that take accepts (every card when take is empty), one
// row each, added to rows and numbered by the count of cards taken so far. Throws ArchiveError,
// or what take throws; the rows read before a failure stay.
void ReadExportRows(const CardArchive& archive, const std::vector<ExportColumn>& columns, ExportRows& rows,
                    const ExportFilter& take = {});
