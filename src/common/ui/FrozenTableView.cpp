#include "common/ui/FrozenTableView.h"
#include "common/ui/PlainTip.h"
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {
// The cells of the fixed columns: one too narrow for its text shows the whole text in its tooltip.
class WholeTextTips : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* e, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        // The width the text asks for on one line, whatever the cell's own.
        QStyleOptionViewItem free(option);
        free.rect = QRect();
        if (e->type() == QEvent::ToolTip && index.isValid() && sizeHint(free, index).width() > option.rect.width()) {
            ShowPlainTip(e->globalPos(), index.data(Qt::DisplayRole).toString(), view->viewport(), option.rect);
            return true;
        }
        return QStyledItemDelegate::helpEvent(e, view, option, index);
    }
};

// The grid's row header, made as wide as the fixed columns: the grid lays its own cells out
// beside it, and the view of the fixed columns lies over it. It shows nothing of its own.
class FixedColumnsRoom : public QHeaderView {
public:
    explicit FixedColumnsRoom(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}

protected:
    void paintSection(QPainter*, const QRect&, int) const override {}
};
}  // namespace

FrozenTableView::FrozenTableView(QWidget* parent) : QTableView(parent)
{
    setVerticalHeader(new FixedColumnsRoom(this));
    setHorizontalScrollMode(ScrollPerItem);
}

void FrozenTableView::freezeColumns(const QList<int>& columns)
{
    // An earlier choice gives its columns back first, with their widths.
    for (int c : std::as_const(m_columns)) setColumnHidden(c, false);
    const int count = model() ? model()->columnCount() : 0;
    m_columns.clear();
    for (int c : columns)
        if (c >= 0 && c < count && !m_columns.contains(c)) m_columns << c;

    if (!m_frozen) {
        m_frozen = new QTableView(this);
        m_frozen->setObjectName(objectName() + QStringLiteral("Fisse"));
        m_frozen->setFocusPolicy(Qt::NoFocus);
        m_frozen->setFrameShape(QFrame::NoFrame);
        m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_frozen->setStyleSheet(QStringLiteral("QTableView { border-right: 1px solid #7F9DB9; }"));
        m_frozen->setItemDelegate(new WholeTextTips(m_frozen));
        connect(m_frozen->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
            verticalHeader()->setFixedWidth(frozenWidth() + 1);
            updateGeometries();
        });
        connect(verticalHeader(), &QHeaderView::sectionResized, this,
                [this](int section, int, int size) { m_frozen->setRowHeight(section, size); });
        connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
                &QAbstractSlider::setValue);
    }
    m_frozen->setModel(model());
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setFont(font());
    m_frozen->setAlternatingRowColors(alternatingRowColors());
    m_frozen->setSelectionMode(selectionMode());
    m_frozen->setSelectionBehavior(selectionBehavior());
    m_frozen->setEditTriggers(editTriggers());
    m_frozen->setVerticalScrollMode(verticalScrollMode());
    m_frozen->verticalHeader()->hide();
    m_frozen->verticalHeader()->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->sizeHint().height());
    horizontalHeader()->setFixedHeight(horizontalHeader()->sizeHint().height());

    // The fixed columns come first in both views, in the order asked for.
    for (QHeaderView* h : {horizontalHeader(), m_frozen->horizontalHeader()})
        for (int i = 0; i < m_columns.size(); ++i) h->moveSection(h->visualIndex(m_columns[i]), i);
    for (int c = 0; c < count; ++c) {
        const bool fixed = m_columns.contains(c);
        m_frozen->setColumnHidden(c, !fixed);
        if (fixed) m_frozen->setColumnWidth(c, columnWidth(c));
    }
    for (int c : std::as_const(m_columns)) setColumnHidden(c, true);

    const bool any = !m_columns.isEmpty();
    verticalHeader()->setFixedWidth(frozenWidth() + 1);
    verticalHeader()->setVisible(any);
    m_frozen->setVisible(any);
    updateGeometries();
}

void FrozenTableView::commitOpenEditor()
{
    for (QTableView* view : {static_cast<QTableView*>(this), m_frozen}) {
        if (!view) continue;
        if (QWidget* editor = view->indexWidget(view->currentIndex())) {
            QAbstractItemDelegate* d = view->itemDelegateForIndex(view->currentIndex());
            emit d->commitData(editor);
            emit d->closeEditor(editor);
        }
    }
}

int FrozenTableView::frozenWidth() const
{
    int w = 0;
    if (m_frozen)
        for (int c : m_columns) w += m_frozen->columnWidth(c);
    return w;
}

void FrozenTableView::setFrozenColumnWidth(int column, int width)
{
    // The grid keeps the width too, for a later choice of fixed columns.
    setColumnWidth(column, width);
    if (m_frozen && m_columns.contains(column)) m_frozen->setColumnWidth(column, width);
}

int FrozenTableView::columnWidthFor(const QModelIndex& index) const
{
    const QTableView* view = m_frozen && m_columns.contains(index.column()) ? m_frozen : this;
    // The grid line takes a pixel of the column.
    return view->sizeHintForIndex(index).width() + (view->showGrid() ? 1 : 0);
}

void FrozenTableView::placeFrozen()
{
    if (!m_frozen || m_columns.isEmpty()) return;
    // Over the row header's room and the header cell above it.
    const QRect room = verticalHeader()->geometry();
    const QRect top = horizontalHeader()->geometry();
    m_frozen->setGeometry(room.left(), top.top(), room.width(), top.height() + room.height());
    m_frozen->raise();  // above the row header and its corner button
}

void FrozenTableView::updateGeometries()
{
    QTableView::updateGeometries();
    placeFrozen();
}

void FrozenTableView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dx == 0 || horizontalScrollMode() != ScrollPerItem) return;
    // At the end too a column begins at the left edge, whole: the last ones stand with room after
    // them rather than the first one cut.
    QHeaderView* h = horizontalHeader();
    const int before = h->offset();
    h->setOffsetToSectionPosition(horizontalScrollBar()->value());
    if (const int shift = before - h->offset()) viewport()->scroll(shift, 0);
}

void FrozenTableView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || !m_columns.contains(index.column())) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // A fixed column is always in sight: only its row is brought into view, through the first
    // column that scrolls.
    const int first = horizontalHeader()->logicalIndex(int(m_columns.size()));
    if (first < 0) return;
    const int x = horizontalScrollBar()->value();
    QTableView::scrollTo(index.siblingAtColumn(first), hint);
    horizontalScrollBar()->setValue(x);
}
