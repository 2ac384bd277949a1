#pragma once
#include <QTableView>

// A grid whose leading columns stay in place while the grid scrolls sideways: a second view of
// the same model and selection lies over the left edge and shows only those columns, scrolling
// up and down with the grid.
class FrozenTableView : public QTableView {
    Q_OBJECT
public:
    explicit FrozenTableView(QWidget* parent = nullptr);

    // Keeps columns 0 .. count - 1 in place; call after the model and the column widths are set.
    void freezeColumns(int count);
    QTableView* frozenView() const { return m_frozen; }
    // Ends an edit in progress in either view, keeping what the editor holds.
    void commitOpenEditor();

protected:
    void resizeEvent(QResizeEvent* e) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    int frozenWidth() const;
    void placeFrozen();

    QTableView* m_frozen = nullptr;
    int m_count = 0;
};
