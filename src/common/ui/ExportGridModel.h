#pragma once
#include "common/exportrows.h"
#include "common/xls.h"
#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHash>
#include <QStringList>
#include <vector>

// The cells of an export grid: column 0 "N." with the number each row was given, then the
// exported columns.
// The texts stay in the run of text the fill built (moved in, never copied) and are decoded only
// to be shown; a cell the user edits keeps its new text beside it.
class ExportGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // headers and readOnly: one per grid column, column 0 included.
    ExportGridModel(QStringList headers, std::vector<bool> readOnly, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Row count := count; row r < rows.rowCount() gets the number and the texts of rows, the
    // others stay empty. Earlier edits are dropped. rows must have columnCount() - 1 columns.
    void setRows(int count, ExportRows rows);

    // Sorts every row by the text of one column (0 is "N."), ascending, A-Z folded to a-z,
    // moving whole rows with their numbers and edits; rows of equal text keep their order.
    void sortRows(int column);

    // The text of a cell as the grid shows it.
    QString text(int row, int column) const;
    // The row of the widest text of a column in the font of metrics (-1: every text is empty); the
    // search stops at a text at least enough pixels wide. Quick on a large grid: every text is
    // first reckoned from the advances of its characters, and only those that may be the widest
    // are measured.
    int widestRow(int column, const QFontMetrics& metrics, int enough) const;
    // The same as the file gets it; valid until the next call or change.
    XlsText cell(int row, int column) const;

private:
    qint64 key(int row, int column) const { return qint64(row) * m_headers.size() + column; }

    QStringList m_headers;
    std::vector<bool> m_readOnly;
    int m_rowCount = 0;
    int m_filled = 0;  // rows with a number and texts from m_rows
    ExportRows m_rows;
    QHash<qint64, QString> m_edited;
    mutable QString m_number;
};
