/*
 * Backs a QListView with one flat QStringList held in a private model, so a list of many lines
 * costs one list of strings rather than one item per line. LineList reads and replaces that list
 * through the model, and translates row numbers to model indexes for current row, selection,
 * scrolling and row geometry. setLines and clear both go through reset, so attached views always
 * drop stale indexes.
 */
#include "common/ui/LineList.h"
#include <QAbstractListModel>
#include <QItemSelectionModel>

class LineListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A flat list: only the invisible root has rows.
        return parent.isValid() ? 0 : int(lines.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= lines.size()) return QVariant();
        if (role == Qt::DisplayRole) return lines.at(index.row());
        // An invalid size returns no hint, so the view measures the text; with uniform item sizes
        // the one hint sizes every row.
        if (role == Qt::SizeHintRole && size.isValid()) return size;
        return QVariant();
    }

    void reset(QStringList l, QSize s)
    {
        // Resetting tells views that every old index is gone, so the current row and selection are
        // dropped with the old lines.
        beginResetModel();
        lines = std::move(l);
        size = s;
        endResetModel();
    }

    QStringList lines;
    QSize size;
};

LineList::LineList(QWidget* parent) : QListView(parent), m_model(new LineListModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

void LineList::setLines(QStringList lines, QSize rowSize) { m_model->reset(std::move(lines), rowSize); }

void LineList::clear()
{
    // An already empty list is left alone, sparing a reset; the row size is kept for the next
    // lines.
    if (m_model->lines.isEmpty()) return;
    m_model->reset(QStringList(), m_model->size);
}

int LineList::count() const { return int(m_model->lines.size()); }

// value() gives an empty string for a row out of range.
QString LineList::text(int row) const { return m_model->lines.value(row); }

const QStringList& LineList::lines() const { return m_model->lines; }

QSize LineList::rowSize() const { return m_model->size; }

void LineList::setCurrentRow(int row) { setCurrentIndex(m_model->index(row, 0)); }

int LineList::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

int LineList::selectedRow() const
{
    const QModelIndexList sel = selectionModel()->selectedIndexes();
    // Single selection keeps at most one index selected, so the first is the only one.
    return sel.isEmpty() ? -1 : sel.first().row();
}

void LineList::scrollToRow(int row) { scrollTo(m_model->index(row, 0)); }

QRect LineList::rowRect(int row) const { return visualRect(m_model->index(row, 0)); }
