/*
 * Tests how ExportWindow fills its grid from an archive through fillFromArchive, with or without a
 * filter and a sort column. CodeExport is an export over two supplier fields, Ditta and a "Codice"
 * column read from Note; it fills from Prova.pro, which ExportFill::addCards writes card by card.
 * The table of cases checks that only taken cards get rows, numbered by their count among the
 * taken cards, sorted by the code column or kept in file order, and that a filter that throws
 * keeps the rows read so far. NotingExport records the paint count and the override cursor at the
 * moment its fill starts.
 */
#include "ModalWindow.h"
#include "TestSupport.h"
#include "common/numbers.h"
#include "common/archive.h"
#include "common/numbers.h"
#include "common/ui/ExportWindow.h"
#include <QGuiApplication>
#include <QTableView>

namespace {

// An export window over two supplier fields: the company and, in the last column, a code.
class CodeExport : public ExportWindow {
public:
    // An empty take fills without a filter; sortColumn -1 keeps file order, as the cases show.
    CodeExport(ExportFilter take, int sortColumn)
        : ExportWindow(ExportSetup{QStringLiteral(" Prova"), QStringLiteral("Prova.xls"), QStringLiteral("Prova"),
                                   {{"Ditta", 100, "Ditta", 100, true, ExportField(FornitoreLayout(), "Ditta")},
                                    {"Codice", 100, "Codice", 100, false, ExportField(FornitoreLayout(), "Note")}},
                                   QString(), {}, std::nullopt, {}, -1},
                       nullptr),
          m_take(std::move(take)), m_sortColumn(sortColumn)
    {
    }

    // The grid as text: one "N.|Ditta|Codice" per row.
    QStringList rows() const
    {
        QStringList out;
        const QAbstractItemModel* m = grid()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString() + "|" + m->index(r, 1).data().toString() + "|" +
                       m->index(r, 2).data().toString();
        return out;
    }

protected:
    void fillGrid() override
    {
        const CardArchive archive(QStringLiteral("Prova.pro"), FornitoreLayout());
        // An empty filter calls the overload with no filter or sort.
        if (m_take)
            fillFromArchive(archive, m_take, m_sortColumn);
        else
            fillFromArchive(archive);
    }

private:
    ExportFilter m_take;
    int m_sortColumn;
};

class ExportFill : public ProgramFixture {
protected:
    void addCards(const std::vector<std::pair<QString, QString>>& cards)
    {
        CardArchive a(QStringLiteral("Prova.pro"), FornitoreLayout());
        a.touch();
        for (const auto& [ditta, codice] : cards) {
            CardRecord r(FornitoreLayout());
            r.setValue("Ditta", ditta);
            r.setValue("Note", codice);
            a.append(r);
        }
    }
};

// Takes every card except those whose Ditta is "salta".
bool NotSkipped(const CardRecord& r) { return r.value("Ditta") != "salta"; }

// An export that notes, when its fill starts, the cursor and how often the window was painted.
class NotingExport : public CodeExport {
public:
    using CodeExport::CodeExport;
    int paints = 0;
    int paintsBeforeFill = -1;
    Qt::CursorShape cursor = Qt::ArrowCursor;

protected:
    bool event(QEvent* e) override
    {
        // Counts every paint event that reaches the window, before and after the fill.
        if (e->type() == QEvent::Paint) ++paints;
        return CodeExport::event(e);
    }
    void fillGrid() override
    {
        // With no override cursor in place, an arrow is recorded.
        const QCursor* c = QGuiApplication::overrideCursor();
        cursor = c ? c->shape() : Qt::ArrowCursor;
        // A count above zero here shows the window was painted before its fill began.
        paintsBeforeFill = paints;
        CodeExport::fillGrid();
    }
};

}  // namespace

TEST_F(ExportFill, TakenCardsAreNumberedByTheirCountAndSortedByCode)
{
    // Ten design rows with an empty number and empty cells.
    const QStringList ten(10, "||");
    const struct {
        const char* what;
        std::vector<std::pair<QString, QString>> cards;
        ExportFilter take;
        int sortColumn;
        QStringList rows;
    } cases[] = {
        {"an empty archive keeps the design rows", {}, NotSkipped, 2, ten},
        {"cards but none taken give no rows", {{"salta", "1"}, {"salta", "2"}}, NotSkipped, 2, {}},
        {"the afternoon after the morning, each with its number",
         {{"Pomeriggio", "03101405"}, {"salta", "00000000"}, {"Mattina", "03100930"}},
         NotSkipped, 2, {"2|Mattina|03100930", "1|Pomeriggio|03101405"}},
        {"the sort ignores the case of A-Z and keeps equal texts in order",
         {{"b", "x"}, {"a", "B"}, {"c", "a"}, {"d", "b"}},
         NotSkipped, 2, {"3|c|a", "2|a|B", "4|d|b", "1|b|x"}},
        {"no sort column, file order", {{"b", "2"}, {"a", "1"}}, NotSkipped, -1, {"1|b|2", "2|a|1"}},
        {"a failure keeps the rows so far, unsorted",
         {{"Uno", "9"}, {"Due", "1"}, {"guasto", "5"}, {"Quattro", "0"}},
         [](const CardRecord& r) {
             // Stops the fill at the third card; the two earlier rows stay, in file order, since
             // no sort follows.
             if (r.value("Ditta") == "guasto") throw NumberError("card that does not read");
             return true;
         },
         2, {"1|Uno|9", "2|Due|1"}},
        {"without a filter every card, numbered in file order", {{"b", "2"}, {"a", "1"}}, {}, -1, {"1|b|2", "2|a|1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an archive holding only its own cards.
        QFile::remove(filePath("Prova.pro"));
        addCards(c.cards);
        CodeExport w(c.take, c.sortColumn);
        // FormShow runs the fill, so the rows can be read without showing the window modally.
        w.FormShow();
        EXPECT_EQ(w.rows(), c.rows);
    }
}

TEST_F(ExportFill, TheWindowShowsItselfBeforeItsFillWhichShowsTheWaitCursor)
{
    addCards({{"Uno", "1"}, {"Due", "2"}});
    NotingExport w({}, -1);
    EXPECT_TRUE(WithModal<ExportWindow>([&] { runModal(&w); }, [](ExportWindow*) {}));
    EXPECT_GT(w.paintsBeforeFill, 0);
    EXPECT_EQ(w.cursor, Qt::WaitCursor);
    EXPECT_EQ(w.rows(), (QStringList{"1|Uno|1", "2|Due|2"}));
    // The wait cursor is removed once the fill is done.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
