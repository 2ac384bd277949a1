#include "TestSupport.h"
#include "common/ui/ExportWindow.h"
#include "common/ui/FrozenTableView.h"
#include "customers/ExpClienti.h"
#include "deadlines/ExpGiornaliere.h"
#include "deadlines/ExpImminenti.h"
#include "deadlines/ExpMensili.h"
#include "deadlines/ExpScadenzario.h"
#include "fleet/ExpFlotta.h"
#include "suppliers/ExpFornitori.h"
#include "warehouse/ExpMagazzino.h"
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTest>
#include <functional>
#include <memory>

// The grid of every export window: "N." and the column that tells rows apart stay in place, the
// others scroll a whole column at a time beside them, every header shows whole.
namespace {

struct ExportCase {
    const char* name;
    std::function<ExportWindow*()> make;
    int frozen;          // the grid column kept after "N."
    const char* header;  // its header
};

const ExportCase kExports[] = {
    {"fornitori", [] { return new TfrmExpFornitori; }, 1, "Denominazione Ditta"},
    {"magazzino", [] { return new TfrmExpMagazzino; }, 1, "Codice articolo"},
    {"flotta", [] { return new TfrmExpFlotta; }, 5, "Targa"},
    {"clienti", [] { return new TfrmExpClienti; }, 1, "Cognome e nome Cliente"},
    {"scadenzario", [] { return new TfrmExpScadenzario; }, 1, "Data scadenza"},
    {"imminenti", [] { return new TfrmExpImminenti; }, 1, "Data scadenza"},
    {"giornaliere", [] { return new TfrmExpGiornaliere; }, 1, "Data scadenza"},
    {"mensili", [] { return new TfrmExpMensili; }, 1, "Data scadenza"},
};

class ExportGrid : public ProgramFixture {
protected:
    // Each export window, shown, with its grid.
    void forEachExport(const std::function<void(const ExportCase&, ExportWindow&, FrozenTableView&)>& act)
    {
        for (const ExportCase& c : kExports) {
            SCOPED_TRACE(c.name);
            std::unique_ptr<ExportWindow> w(c.make());
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
            auto* grid = qobject_cast<FrozenTableView*>(w->grid());
            ASSERT_TRUE(grid);
            ASSERT_TRUE(grid->frozenView());
            act(c, *w, *grid);
            w->close();
        }
    }

    // The columns a view shows, in the order it shows them.
    static QList<int> shownColumns(const QTableView* view)
    {
        QList<int> out;
        const QHeaderView* h = view->horizontalHeader();
        for (int v = 0; v < h->count(); ++v)
            if (!h->isSectionHidden(h->logicalIndex(v))) out << h->logicalIndex(v);
        return out;
    }
};

TEST_F(ExportGrid, FixedColumnsAreTheNumberAndTheOneThatTellsRowsApart)
{
    forEachExport([](const ExportCase& c, ExportWindow& w, FrozenTableView& grid) {
        QTableView* fixed = grid.frozenView();
        EXPECT_EQ(shownColumns(fixed), (QList<int>{0, c.frozen}));
        EXPECT_EQ(fixed->model()->headerData(0, Qt::Horizontal).toString(), "N.");
        EXPECT_EQ(fixed->model()->headerData(c.frozen, Qt::Horizontal).toString(), QString::fromUtf8(c.header));
        EXPECT_TRUE(fixed->isVisible());

        // The grid shows every other column, in the order of the file's columns; the model, and so
        // the file, keeps the order of the setup.
        QList<int> others;
        for (int col = 1; col < grid.model()->columnCount(); ++col)
            if (col != c.frozen) others << col;
        EXPECT_EQ(shownColumns(&grid), others);
        ASSERT_EQ(grid.model()->columnCount(), int(w.setup().columns.size()) + 1);
        for (int col = 1; col < grid.model()->columnCount(); ++col)
            EXPECT_EQ(grid.model()->headerData(col, Qt::Horizontal).toString(),
                      w.setup().columns[std::size_t(col - 1)].gridHeader);
    });
}

TEST_F(ExportGrid, ScrollsAWholeColumnAtATimeBesideTheFixedOnes)
{
    forEachExport([](const ExportCase&, ExportWindow&, FrozenTableView& grid) {
        QTableView* fixed = grid.frozenView();
        EXPECT_EQ(grid.horizontalScrollMode(), QAbstractItemView::ScrollPerItem);
        // The grid's cells begin where the fixed columns end.
        const QRect cells = grid.viewport()->geometry();
        EXPECT_GE(cells.left(), fixed->geometry().right());
        EXPECT_LE(cells.left(), fixed->geometry().right() + 2);
        EXPECT_EQ(fixed->geometry().top(), grid.horizontalHeader()->geometry().top());
        EXPECT_EQ(fixed->horizontalHeader()->height(), grid.horizontalHeader()->height());
        EXPECT_EQ(fixed->viewport()->height(), cells.height());

        // Each step brings the next column to the very left of the grid's cells, whole.
        const QList<int> scrolling = shownColumns(&grid);
        QScrollBar* bar = grid.horizontalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->singleStep(), 1);
        for (int v = 0; v <= bar->maximum(); ++v) {
            bar->setValue(v);
            QCoreApplication::processEvents();
            SCOPED_TRACE(v);
            EXPECT_EQ(grid.columnAt(0), scrolling[v]);
            EXPECT_EQ(grid.columnViewportPosition(scrolling[v]), 0);
            EXPECT_EQ(fixed->horizontalScrollBar()->value(), 0);
        }
        // At the end the last column is in sight whole.
        const int last = scrolling.last();
        EXPECT_LE(grid.columnViewportPosition(last) + grid.columnWidth(last), cells.width());

        // The rows stay side by side when the grid scrolls down.
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        EXPECT_EQ(fixed->verticalScrollBar()->value(), grid.verticalScrollBar()->value());
        EXPECT_EQ(fixed->rowAt(0), grid.rowAt(0));
    });
}

TEST_F(ExportGrid, EveryHeaderShowsWhole)
{
    forEachExport([](const ExportCase&, ExportWindow&, FrozenTableView& grid) {
        for (int col = 0; col < grid.model()->columnCount(); ++col) {
            const QTableView* view = grid.frozenColumns().contains(col) ? grid.frozenView() : &grid;
            const QHeaderView* h = view->horizontalHeader();
            const QString title = grid.model()->headerData(col, Qt::Horizontal).toString();
            SCOPED_TRACE(title.toStdString());
            // The header elides the title to its label room less a margin each side, and draws
            // it bold in the column of the current cell.
            QStyleOptionHeader opt;
            opt.initFrom(h);
            opt.rect = QRect(0, 0, h->sectionSize(col), h->height());
            opt.text = title;
            const QRect label = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
            const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            EXPECT_EQ(h->fontMetrics().elidedText(title, Qt::ElideRight, label.width() - 2 * margin), title)
                << h->sectionSize(col);
            QFont bold = h->font();
            bold.setBold(true);
            EXPECT_LE(QFontMetrics(bold).horizontalAdvance(title), label.width()) << h->sectionSize(col);
        }
    });
}

TEST_F(ExportGrid, PointerOverTheFixedColumnsEmptiesTheHintLine)
{
    forEachExport([](const ExportCase& c, ExportWindow& w, FrozenTableView& grid) {
        auto* info = w.findChild<QLabel*>(QStringLiteral("panInfo"));
        ASSERT_TRUE(info);
        QTableView* fixed = grid.frozenView();
        const QPoint cell(fixed->columnViewportPosition(c.frozen) + 10, fixed->rowViewportPosition(1) + 5);
        const QPoint title(fixed->columnViewportPosition(c.frozen) + 10, fixed->horizontalHeader()->height() / 2);
        const std::pair<QWidget*, QPoint> places[] = {{fixed->viewport(), cell},
                                                      {fixed->viewport(), QPoint(20, cell.y())},
                                                      {fixed->horizontalHeader(), title},
                                                      {grid.horizontalHeader(), QPoint(30, title.y())}};
        for (const auto& [over, at] : places) {
            SCOPED_TRACE(over->metaObject()->className());
            QTest::mouseMove(over, at);
            info->setText(QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
            QTest::mouseMove(over, at + QPoint(5, 3));
            EXPECT_EQ(info->text(), QString());
        }
    });
}

}  // namespace
