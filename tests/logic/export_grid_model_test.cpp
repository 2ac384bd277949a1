/*
 * Tests ExportGridModel, the grid that shows export rows before they are written. The Grid fixture
 * builds two exported columns and a model whose first column shows the row number, then fills it
 * from supplier cards. Each cell is compared both as shown and as the bytes the file gets. The
 * cases cover rows past the filled ones, which cells accept edits, sorting that carries numbers
 * and edits along, and the search for the widest text in pixels.
 */
#include "common/cp1252.h"
#include "common/ui/ExportGridModel.h"
#include <gtest/gtest.h>

namespace {
// Two exported columns, the second editable; the texts are the Ditta and Note fields.
struct Grid {
    std::vector<ExportColumn> columns{
        {"Ditta", 100, "Ditta", 100, true, ExportField(FornitoreLayout(), "Ditta")},
        {"Note", 100, "Note", 100, false, ExportField(FornitoreLayout(), "Note")},
    };
    // The second list pairs with the three headers; the tests below find only the Note column, the
    // one marked false, editable.
    ExportGridModel model{{"N.", "Ditta", "Note"}, {true, true, false}};

    ExportRows rows(const std::vector<std::pair<const char*, const char*>>& cards) const
    {
        // The 2 matches the two exported columns; the model refuses rows built for another count,
        // as the ExportRows(3) case shows.
        ExportRows r(2);
        for (const auto& [ditta, note] : cards) {
            CardRecord card(FornitoreLayout());
            card.setValue(QStringLiteral("Ditta"), QString::fromUtf8(ditta));
            card.setValue(QStringLiteral("Note"), QString::fromUtf8(note));
            r.add(card, columns);
        }
        return r;
    }
    // As the grid shows the cell.
    QString shown(int row, int column) const { return model.index(row, column).data().toString(); }
    // As the file gets the cell.
    QByteArray written(int row, int column) const
    {
        // A cell holds either text already encoded to the code page or plain text; both branches
        // give the file's bytes, so the tests compare them with ToCp1252 of the expected text.
        const XlsText t = model.cell(row, column);
        return t.encoded ? t.cp1252.toByteArray() : ToCp1252(t.text.toString());
    }
};
}  // namespace

TEST(ExportGridModel, RowsBeyondTheFilledOnesStayEmpty)
{
    // A fill that stopped after two of four cards.
    Grid g;
    // The first argument is the total row count of the grid, here 4 for two cards; rows past the
    // filled ones show empty cells, row number included.
    g.model.setRows(4, g.rows({{"Rossi", "<b>nota</b>"}, {"Bianchi", "Forlì, 10 €"}}));
    ASSERT_EQ(g.model.rowCount(), 4);
    ASSERT_EQ(g.model.columnCount(), 3);
    // Markup, accents and the euro sign pass through unchanged; only the first column comes from
    // the model, numbering rows from 1.
    const char* expected[4][3] = {
        {"1", "Rossi", "<b>nota</b>"}, {"2", "Bianchi", "Forlì, 10 €"}, {"", "", ""}, {"", "", ""}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            const QString text = QString::fromUtf8(expected[r][c]);
            EXPECT_EQ(g.shown(r, c), text) << r << "," << c;
            EXPECT_EQ(g.written(r, c), ToCp1252(text)) << r << "," << c;
        }
    EXPECT_EQ(g.model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Note"));
    // The only difference from the fills above is the rows' column count, three against the
    // model's two exported columns, and the model refuses it with invalid_argument.
    EXPECT_THROW(g.model.setRows(1, ExportRows(3)), std::invalid_argument);
}

TEST(ExportGridModel, OnlyEditableCellsTakeText)
{
    Grid g;
    g.model.setRows(3, g.rows({{"Rossi", "vecchia"}}));
    QAbstractItemModel& m = g.model;
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
    // Row 2 was never filled yet is editable: editability here follows the column, not whether the
    // row holds a card.
    EXPECT_TRUE(m.flags(m.index(2, 2)) & Qt::ItemIsEditable);

    EXPECT_FALSE(m.setData(m.index(0, 0), QStringLiteral("9")));
    EXPECT_FALSE(m.setData(m.index(0, 1), QStringLiteral("Verdi")));
    EXPECT_TRUE(m.setData(m.index(0, 2), QStringLiteral("nuova è")));
    EXPECT_TRUE(m.setData(m.index(2, 2), QStringLiteral("in una riga vuota")));
    EXPECT_EQ(g.shown(0, 0), QStringLiteral("1"));
    EXPECT_EQ(g.shown(0, 1), QStringLiteral("Rossi"));
    EXPECT_EQ(g.shown(0, 2), QStringLiteral("nuova è"));
    // The shown text stays Unicode while the written bytes carry è as the single code-page byte
    // 0xE8.
    EXPECT_EQ(g.written(0, 2), QByteArray("nuova \xE8"));
    EXPECT_EQ(g.written(2, 2), QByteArray("in una riga vuota"));
    // Row 1 was neither filled nor edited and stays empty; the edit to row 2 did not reach it.
    EXPECT_EQ(g.shown(1, 2), QString());

    // A new fill starts from its own texts.
    g.model.setRows(1, g.rows({{"Neri", "altra"}}));
    // The edit made before this fill is gone.
    EXPECT_EQ(g.shown(0, 2), QStringLiteral("altra"));
}

TEST(ExportGridModel, RowsKeepTheirNumbersAndEditsWhenSorted)
{
    Grid g;
    ExportRows rows(2);
    const std::pair<const char*, int> cards[] = {{"Rossi", 7}, {"bianchi", 3}, {"Abete", 12}};
    for (const auto& [ditta, number] : cards) {
        CardRecord card(FornitoreLayout());
        card.setValue(QStringLiteral("Ditta"), QString::fromUtf8(ditta));
        // The third argument sets the number shown in the first column, so numbers need not follow
        // the order of adding.
        rows.add(card, g.columns, number);
    }
    g.model.setRows(4, std::move(rows));  // one empty row after the cards
    ASSERT_TRUE(g.model.setData(g.model.index(0, 2), QStringLiteral("nota di Rossi")));

    // Sorting on the Ditta column ignores case: bianchi lands between Abete and Rossi, and the
    // empty row sorts first. Rossi's note, edited at row 0, moves with it to row 3.
    g.model.sortRows(1);
    const char* expected[4][3] = {
        {"", "", ""}, {"12", "Abete", ""}, {"3", "bianchi", ""}, {"7", "Rossi", "nota di Rossi"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(g.shown(r, c), QString::fromUtf8(expected[r][c])) << r << "," << c;
            EXPECT_EQ(g.written(r, c), QByteArray(expected[r][c])) << r << "," << c;
        }
    // Column 3 is past the model's last column, 2.
    EXPECT_THROW(g.model.sortRows(3), std::out_of_range);
}

TEST(ExportGridModel, WidestRowIsTheWidestInPixelsNotInCharacters)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Verdana"), 9));
    Grid g;
    // -1 means no row has a non-empty text in the column.
    EXPECT_EQ(g.model.widestRow(1, metrics, 10000), -1);  // no rows
    g.model.setRows(2, g.rows({{"", ""}, {"", ""}}));
    EXPECT_EQ(g.model.widestRow(1, metrics, 10000), -1);  // every text empty

    // Many narrow names of many characters, one short wide one among them.
    std::vector<std::pair<const char*, const char*>> cards(2000, {"illi ilil lili", ""});
    cards[1234] = {"WMWMW", ""};
    cards[77] = {"illi ilil lili l", ""};
    // Row 77 has the most characters and row 1234 the most pixels; this guard makes sure the font
    // keeps that order, otherwise the expectation below would prove nothing.
    ASSERT_GT(metrics.horizontalAdvance("WMWMW"), metrics.horizontalAdvance("illi ilil lili l"));
    g.model.setRows(int(cards.size()), g.rows(cards));
    EXPECT_EQ(g.model.widestRow(1, metrics, 10000), 1234);
    // A search told that a width is enough stops at a text that wide.
    const int found = g.model.widestRow(1, metrics, 20);
    ASSERT_GE(found, 0);
    // Any row at least 20 pixels wide may be returned, so only the width of the found text is
    // checked, not its row.
    EXPECT_GE(metrics.horizontalAdvance(g.shown(found, 1)), 20);

    // An edited cell counts with its new text; so do the rows a sort moved.
    QAbstractItemModel& m = g.model;
    // Row 5 had an empty note; its new text of twenty W's becomes the widest in column 2.
    ASSERT_TRUE(m.setData(m.index(5, 2), QStringLiteral("WWWWWWWWWWWWWWWWWWWW")));
    EXPECT_EQ(g.model.widestRow(2, metrics, 10000), 5);
    g.model.sortRows(1);
    // The sort moved the rows, so the check reads the text at the returned row instead of a fixed
    // index.
    EXPECT_EQ(g.shown(g.model.widestRow(1, metrics, 10000), 1), QStringLiteral("WMWMW"));
}
