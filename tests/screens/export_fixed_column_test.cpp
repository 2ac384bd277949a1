#include "ShownTip.h"
#include "TestSupport.h"
#include "common/archive.h"
#include "common/record.h"
#include "common/ui/ExportWindow.h"
#include "common/ui/FrozenTableView.h"
#include "customers/ExpClienti.h"
#include "fleet/ExpFlotta.h"
#include "suppliers/ExpFornitori.h"
#include "warehouse/ExpMagazzino.h"
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>

// The fixed column that tells an export's rows apart shows its values whole, up to about two
// fifths of the grid; a wider value is elided and whole in its tooltip.
namespace {

struct Value {
    const char* text;
    bool whole;  // shown whole in the fitted column
};

struct FixedCase {
    const char* name;
    std::function<ExportWindow*()> make;
    const char* archive;
    const RecordLayout& (*layout)();
    const char* field;
    std::vector<Value> values;  // one card each, in file order
};

// Whether a cell shows its text whole: it looks the same as with room to spare.
bool ShowsWhole(QTableView* view, const QModelIndex& index)
{
    const QRect cell = view->visualRect(index);
    const QImage now = view->viewport()->grab(cell).toImage();
    const int width = view->columnWidth(index.column());
    view->setColumnWidth(index.column(), width + 400);
    const QImage roomy = view->viewport()->grab(cell).toImage();
    view->setColumnWidth(index.column(), width);
    return now == roomy;
}

class ExportFixedColumn : public ProgramFixture {
protected:
    // The export window of the case, shown on what its archive holds.
    std::unique_ptr<ExportWindow> open(const FixedCase& c)
    {
        std::unique_ptr<ExportWindow> w(c.make());
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
};

}  // namespace

TEST_F(ExportFixedColumn, ShowsItsValuesWholeUpToTwoFifthsOfTheGrid)
{
    const char* const longCompany = "Autoricambi e Accessori Bianchi Giulia & C. S.n.c.";  // 50 characters
    const FixedCase cases[] = {
        // Two tyre codes that differ only at their end.
        {"magazzino", [] { return new TfrmExpMagazzino; }, "Magazzino.pro", &ArticoloLayout, "Codice",
         {{"F-01", true}, {"000123-FRN-DSC-ANT-0986479S22X", true}, {"0000205-55R16-91V-PIRELLI-P7A1", true},
          {"0000205-55R16-91V-PIRELLI-P7A2", true}}},
        {"fornitori", [] { return new TfrmExpFornitori; }, "Fornitori.pro", &FornitoreLayout, "Ditta",
         {{"Autoricambi Bianchi Giulia Srl", true}, {longCompany, false}, {"Rossi", true},
          {"<b>Autoricambi</b> &amp; <i>Accessori</i> Bianchi", false}}},
        {"clienti", [] { return new TfrmExpClienti; }, "Clienti.pro", &ClienteLayout, "Cliente",
         {{"Bianchi Giulia Niccol\u00F2 Ernesta", true}, {longCompany, false}}},
        {"flotta", [] { return new TfrmExpFlotta; }, "Flotta_Automezzi.pro", &AutomezzoLayout, "Targa",
         {{"AB123CD", true}, {"EE 1234 PROVVISORIA", true}}},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The width the column is made with, on an empty archive.
        int made = 0;
        {
            const std::unique_ptr<ExportWindow> empty = open(c);
            auto* grid = qobject_cast<FrozenTableView*>(empty->grid());
            ASSERT_TRUE(grid && grid->frozenView());
            made = grid->frozenView()->columnWidth(empty->setup().frozenColumn);
        }
        CardArchive archive(QString::fromLatin1(c.archive), c.layout());
        for (const Value& v : c.values) {
            CardRecord r(c.layout());
            r.setValue(c.field, QString::fromUtf8(v.text));
            archive.append(r);
        }

        const std::unique_ptr<ExportWindow> w = open(c);
        auto* grid = qobject_cast<FrozenTableView*>(w->grid());
        ASSERT_TRUE(grid);
        QTableView* fixed = grid->frozenView();
        const int column = w->setup().frozenColumn;
        const int width = fixed->columnWidth(column);
        const int most = std::max(made, grid->width() * 2 / 5);
        EXPECT_GE(width, made);
        EXPECT_LE(width, most);

        int widestWhole = 0;
        bool anyElided = false;
        for (int row = 0; row < int(c.values.size()); ++row) {
            const Value& v = c.values[std::size_t(row)];
            const QString text = QString::fromUtf8(v.text);
            SCOPED_TRACE(v.text);
            const QModelIndex index = fixed->model()->index(row, column);
            ASSERT_EQ(index.data().toString(), text);
            EXPECT_EQ(ShowsWhole(fixed, index), v.whole) << "column " << width << " px, text "
                                                         << grid->fontMetrics().horizontalAdvance(text) << " px";
            // Only an elided value has a tooltip, and it shows the whole value as typed.
            const ShownTip tip = TipOver(fixed->viewport(), fixed->visualRect(index).center());
            EXPECT_EQ(tip.shown, !v.whole);
            if (!v.whole) {
                EXPECT_TRUE(ShowsAsTyped(tip, text));
            }
            if (v.whole) widestWhole = std::max(widestWhole, grid->fontMetrics().horizontalAdvance(text));
            anyElided = anyElided || !v.whole;
        }
        // As wide as the widest value asks, or as the limit where a value is wider still.
        if (anyElided) {
            EXPECT_GE(width, most - 1);
        } else {
            EXPECT_LE(width, std::max(made, widestWhole + 12));
        }

        // The other columns still scroll a whole column at a time beside the fixed ones.
        QScrollBar* bar = grid->horizontalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        for (int step = 0; step <= bar->maximum(); ++step) {
            bar->setValue(step);
            QCoreApplication::processEvents();
            EXPECT_EQ(grid->columnViewportPosition(grid->columnAt(0)), 0) << step;
        }
        EXPECT_GE(grid->viewport()->geometry().left(), fixed->geometry().right());
        EXPECT_EQ(fixed->horizontalScrollBar()->value(), 0);
        QToolTip::hideText();
        w->close();
        ASSERT_TRUE(QFile::remove(filePath(QString::fromLatin1(c.archive))));
    }
}
