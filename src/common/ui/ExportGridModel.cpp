#include "common/ui/ExportGridModel.h"
#include "common/cp1252.h"
#include "common/text.h"
#include <algorithm>
#include <numeric>
#include <stdexcept>

ExportGridModel::ExportGridModel(QStringList headers, std::vector<bool> readOnly, QObject* parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers)), m_readOnly(std::move(readOnly)),
      m_rows(int(m_headers.size()) - 1)
{
    if (m_readOnly.size() != std::size_t(m_headers.size())) throw std::invalid_argument("one flag per column");
}

int ExportGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rowCount; }

int ExportGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

XlsText ExportGridModel::cell(int row, int column) const
{
    if (!m_edited.isEmpty()) {
        const auto it = m_edited.constFind(key(row, column));
        if (it != m_edited.constEnd()) return QStringView(*it);
    }
    if (row >= m_filled) return {};
    if (column == 0) {
        const int n = m_rows.number(row);
        if (n <= 0) return {};
        m_number.setNum(n);
        return QStringView(m_number);
    }
    return m_rows.cell(row, column - 1);
}

QString ExportGridModel::text(int row, int column) const
{
    const XlsText t = cell(row, column);
    return t.encoded ? FromCp1252(t.cp1252.data(), int(t.cp1252.size())) : t.text.toString();
}

QVariant ExportGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return text(index.row(), index.column());
}

bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    m_edited.insert(key(index.row(), index.column()), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_readOnly[std::size_t(index.column())]) f |= Qt::ItemIsEditable;
    return f;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ExportGridModel::setRows(int count, ExportRows rows)
{
    if (rows.columns() != columnCount() - 1) throw std::invalid_argument("wrong column count");
    beginResetModel();
    m_rowCount = qMax(count, 0);
    m_filled = qMin(m_rowCount, rows.rowCount());
    m_rows = std::move(rows);
    m_edited.clear();
    endResetModel();
}

void ExportGridModel::sortRows(int column)
{
    if (column < 0 || column >= columnCount()) throw std::out_of_range("no such column");
    std::vector<QString> keys;
    keys.reserve(std::size_t(m_rowCount));
    for (int r = 0; r < m_rowCount; ++r) keys.push_back(LowerCase(text(r, column)));
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });

    beginResetModel();
    ExportRows sorted(m_rows.columns());
    sorted.reserve(m_rowCount);
    QHash<qint64, QString> edited;
    for (int to = 0; to < m_rowCount; ++to) {
        const int from = order[std::size_t(to)];
        if (from < m_filled)
            sorted.addCopy(m_rows, from);
        else
            sorted.addEmpty();
        for (int c = 0; c < columnCount(); ++c) {
            const auto it = m_edited.constFind(key(from, c));
            if (it != m_edited.constEnd()) edited.insert(key(to, c), *it);
        }
    }
    m_rows = std::move(sorted);
    m_filled = m_rowCount;
    m_edited = std::move(edited);
    endResetModel();
}
