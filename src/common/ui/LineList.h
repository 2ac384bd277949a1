#pragma once
#include <QListView>
#include <QSize>
#include <QStringList>

class LineListModel;

// A list of text lines, one selectable at a time, kept in one string list without an object
// per line: filling and emptying a list of many lines costs little more than the lines themselves.
// Every row has the same size.
class LineList : public QListView {
    Q_OBJECT
public:
    explicit LineList(QWidget* parent = nullptr);

    // Shows lines in their order; rowSize is the size of every row (invalid: the text's own).
    void setLines(QStringList lines, QSize rowSize = QSize());
    // Empties the list.
    void clear();

    int count() const;
    QString text(int row) const;
    const QStringList& lines() const;
    QSize rowSize() const;

    // Makes row current and selects it alone.
    void setCurrentRow(int row);
    int currentRow() const;  // -1 when there is none
    int selectedRow() const;  // -1 when nothing is selected
    void scrollToRow(int row);
    QRect rowRect(int row) const;

private:
    LineListModel* m_model;
};
