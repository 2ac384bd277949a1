#include "common/ui/FrozenTableView.h"
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QScrollBar>

FrozenTableView::FrozenTableView(QWidget* parent) : QTableView(parent)
{
    setHorizontalScrollMode(ScrollPerPixel);
}

void FrozenTableView::freezeColumns(int count)
{
    m_count = count;
    if (!m_frozen) {
        m_frozen = new QTableView(this);
        m_frozen->setObjectName(objectName() + QStringLiteral("Fisse"));
        m_frozen->setFocusPolicy(Qt::NoFocus);
        m_frozen->setFrameShape(QFrame::NoFrame);
        m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_frozen->setVerticalScrollMode(verticalScrollMode());
        m_frozen->setStyleSheet(QStringLiteral("QTableView { border-right: 1px solid #7F9DB9; }"));
        viewport()->stackUnder(m_frozen);
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
            if (section < m_count) {
                m_frozen->setColumnWidth(section, size);
                placeFrozen();
            }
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
    m_frozen->verticalHeader()->hide();
    m_frozen->verticalHeader()->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->sizeHint().height());
    horizontalHeader()->setFixedHeight(horizontalHeader()->sizeHint().height());
    const int columns = model() ? model()->columnCount() : 0;
    for (int c = 0; c < columns; ++c) {
        m_frozen->setColumnHidden(c, c >= count);
        if (c < count) m_frozen->setColumnWidth(c, columnWidth(c));
    }
    m_frozen->show();
    placeFrozen();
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
    for (int c = 0; c < m_count; ++c) w += columnWidth(c);
    return w;
}

void FrozenTableView::placeFrozen()
{
    if (!m_frozen) return;
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth() + 1,
                          viewport()->height() + horizontalHeader()->height());
}

void FrozenTableView::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    placeFrozen();
}

QModelIndex FrozenTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(action, modifiers);
    // A cell that would slide under the fixed columns brings the grid back to show it.
    if (m_frozen && action == MoveLeft && current.column() >= m_count &&
        visualRect(current).topLeft().x() < frozenWidth()) {
        const int x = visualRect(current).topLeft().x() - frozenWidth();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x);
    }
    return current;
}

void FrozenTableView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (index.column() >= m_count) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // A fixed column is always in sight: only the rows scroll.
    const int x = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(x);
}
