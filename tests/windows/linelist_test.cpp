/*
 * Tests LineList, a list that shows given lines at a fixed row size: key moves keep exactly one
 * line selected, every row takes the given size, the list scrolls sideways to that width, and
 * clear empties both lines and selection. Before each case the fixture fills a 300 by 200 list
 * with 50 numbered lines, shows it, makes it the active window and gives it the focus, so key
 * clicks reach it.
 */
#include "common/ui/LineList.h"
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Zero-padded to three digits, so i = 7 gives "riga 007" and the text order matches the row order.
QStringList Numbered(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i) out << QStringLiteral("riga %1").arg(i, 3, 10, QLatin1Char('0'));
    return out;
}

class LineListTest : public ::testing::Test {
protected:
    LineList list;
    void SetUp() override
    {
        list.resize(300, 200);
        // Rows 1400 wide and 20 high, far wider than the 300-pixel list, so a horizontal scroll
        // bar is needed.
        list.setLines(Numbered(50), QSize(1400, 20));
        list.show();
        QApplication::setActiveWindow(&list);
        list.setFocus();
    }
};
}  // namespace

TEST_F(LineListTest, KeysMoveTheOneSelectedLine)
{
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    // A target of -2 marks PageDown, whose row depends on how many rows fit the viewport. Up on
    // row 0 and Down on row 49 show that the list stops at its ends.
    const Case cases[] = {
        {0, Qt::Key_Down, 1}, {5, Qt::Key_Up, 4},  {0, Qt::Key_Up, 0},   {49, Qt::Key_Down, 49},
        {3, Qt::Key_End, 49}, {40, Qt::Key_Home, 0}, {0, Qt::Key_PageDown, -2},
    };
    for (const Case& c : cases) {
        list.setCurrentRow(c.from);
        ASSERT_EQ(list.selectedRow(), c.from);
        QTest::keyClick(&list, c.key);
        const int row = list.currentRow();
        if (c.to == -2)
            EXPECT_GT(row, c.from) << c.key;  // a page further, however many lines it shows
        else
            EXPECT_EQ(row, c.to) << c.key;
        EXPECT_EQ(list.selectedRow(), row) << c.key;
        EXPECT_EQ(list.selectionModel()->selectedIndexes().size(), 1) << c.key;
    }
}

TEST_F(LineListTest, EveryRowHasTheGivenSizeAndTheListScrollsToItsWidth)
{
    EXPECT_EQ(list.model()->index(7, 0).data(Qt::SizeHintRole).toSize(), QSize(1400, 20));
    EXPECT_EQ(list.rowRect(1).top() - list.rowRect(0).top(), 20);
    // Lets pending events run before the scroll bar's range is read.
    QTest::qWait(0);
    // The scroll range plus the visible width must cover the whole 1400-pixel row.
    EXPECT_GE(list.horizontalScrollBar()->maximum() + list.viewport()->width(), 1400);
    list.setCurrentRow(45);
    list.scrollToRow(45);
    const QRect shown = list.rowRect(45);
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), list.viewport()->height());
}

TEST_F(LineListTest, ClearEmptiesTheListAndItsSelection)
{
    list.setCurrentRow(10);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(list.lines().isEmpty());
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(list.selectedRow(), -1);
    // On an empty list, asking for row 0 gives an empty string.
    EXPECT_EQ(list.text(0), QString());
    // The lines are kept in the order given, not sorted, and refilling selects nothing.
    list.setLines({"b", "a"});
    EXPECT_EQ(list.lines(), (QStringList{"b", "a"}));
    EXPECT_EQ(list.text(1), "a");
    EXPECT_EQ(list.selectedRow(), -1);
}
