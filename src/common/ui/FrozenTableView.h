#pragma once
#include <QList>
#include <QTableView>

// A grid whose leading columns stay in place while the others scroll sideways, one whole column
// at a time. A second view of the same model and selection shows the fixed columns at the left
// edge, in the room a row header would take; the grid itself hides them, so no scrolled column
// ever lies half under them. A fixed column's cell too narrow for its text shows the whole text in
// its tooltip.
class FrozenTableView : public QTableView {
    Q_OBJECT
public:
    explicit FrozenTableView(QWidget* parent = nullptr);

    // Keeps these columns in place, in the order given, with the other columns after them in
    // their own order; call after the model and the column widths are set. Only the views'
    // order changes: the model's columns stay where they are.
    void freezeColumns(const QList<int>& columns);
    const QList<int>& frozenColumns() const { return m_columns; }
    QTableView* frozenView() const { return m_frozen; }
    // The width of the fixed columns together.
    int frozenWidth() const;
    // Sets the width of a fixed column.
    void setFrozenColumnWidth(int column, int width);
    // The width a column needs to show the text of the cell whole.
    int columnWidthFor(const QModelIndex& index) const;
    // Ends an edit in progress in either view, keeping what the editor holds.
    void commitOpenEditor();

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    void placeFrozen();

    QTableView* m_frozen = nullptr;
    QList<int> m_columns;
};
