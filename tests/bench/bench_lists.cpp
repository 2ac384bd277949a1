// The supplier search and lists on 100,000 cards of plausible text:
// (c) the two-criteria search window, from the Cerca click to the list filled and painted,
//     against sqlite3 (C API, in this process) running the same LIKE search on the same cards in
//     one table, sorting the same way and building the same lines (goal: at most 0.6 of its time);
// (e) a pick in the 100,000-line list (goal: at most 40 ms);
// (f) the memory a search that lists few cards takes on 10,000 and on 100,000 cards (it should
//     grow with the cards listed, not with the archive);
// and, for reference, showing and sorting 100,000 lines.
// Program and peer run in every repetition, alternating which goes first; the archive and the
// database are each read once before timing, so both find their file in the page cache.
// With TARVELIO_BENCH_MILLION set, only the search runs, on 1,000,000 cards.
#include "BenchSupport.h"
#include "common/ProgramFolder.h"
#include "common/memory.h"
#include "common/archive.h"
#include "common/cp1252.h"
#include "common/listline.h"
#include "common/record.h"
#include "common/ui/LineList.h"
#include "common/ui/Msg.h"
#include "suppliers/Fornitori.h"
#include "suppliers/TrovaFornitori.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace bench;

namespace {
const char* const kDitta = "ross";
const char* const kComune = "mi";
// Ten cards of each archive hold this word in their notes, and no other card does.
const char* const kSample = "campione";
constexpr int kSampleCards = 10;
constexpr int kMid = 10000;

// The supplier archive in a program folder of its own and, for the big one, the same cards in a
// sqlite3 table.
struct Folder {
    QTemporaryDir dir;
    QString path() const { return dir.path() + QLatin1Char('/'); }
    QString archive() const { return path() + QStringLiteral("Fornitori.pro"); }
    QString db() const { return path() + QStringLiteral("fornitori.db"); }

    void build(int cards, bool withTable)
    {
        SupplierCards gen;
        FileOut out(archive());
        std::unique_ptr<Sqlite> db;
        std::unique_ptr<TableWriter> table;
        if (withTable) {
            db = std::make_unique<Sqlite>(this->db());
            table = std::make_unique<TableWriter>(*db, "fornitori", FornitoreLayout());
        }
        for (int k = 1; k <= cards; ++k) {
            CardRecord r = gen.next(k);
            if (k <= kSampleCards) r.setValue(QStringLiteral("Note"), QStringLiteral("%1 %2").arg(kSample).arg(k));
            out.add(r.bytes());
            if (table) table->add(r);
        }
        if (table) table->finish();
    }
};

struct Data {
    Folder big, mid;
    bool ok = true;
    Data()
    {
        // The archive and about a fifth of it for the table.
        if (!RoomFor(big.path(), qint64(CardCount()) * (FornitoreLayout().size() + 800))) {
            ok = false;
            return;
        }
        big.build(CardCount(), true);
        if (!MillionRun()) mid.build(kMid, false);
        Warm(big.archive());
        Warm(big.db());
    }
};

Data& data()
{
    static Data d;
    return d;
}

// The peer: the same search, sort and lines in SQL. The values are stored trimmed, one byte a
// character, so printf's widths cut and pad as the list's columns do, and NOCASE folds A-Z only,
// as the list's sort does.
QStringList SqliteSearch(const Sqlite& db)
{
    const std::string sql = std::string(
                                "SELECT printf('%-30.30s  %-30.30s  Tel. %-20.20s  %s', Ditta, Titolare, Recapito, "
                                "Note) AS line FROM fornitori WHERE Ditta LIKE '%") +
                            kDitta + "%' AND ComuneRes LIKE '%" + kComune + "%' ORDER BY line COLLATE NOCASE";
    sqlite3_stmt* s = db.prepare(sql);
    QStringList lines;
    while (sqlite3_step(s) == SQLITE_ROW)
        lines.append(FromCp1252(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), sqlite3_column_bytes(s, 0)));
    sqlite3_finalize(s);
    return lines;
}

// The search window with its criteria typed, before the click.
std::unique_ptr<TfrmTrovaFornitori> SearchWindow(const QString& ditta, const QString& comune, const QString& note = {})
{
    auto w = std::make_unique<TfrmTrovaFornitori>();
    w->show();
    w->findChild<QLineEdit*>("txtDitta")->setText(ditta);
    w->findChild<QLineEdit*>("txtComuneRes")->setText(comune);
    w->findChild<QLineEdit*>("txtNote")->setText(note);
    QApplication::processEvents();
    return w;
}

// From the Cerca click to the list painted.
void Search(TfrmTrovaFornitori& w)
{
    w.btnCercaClick();
    QApplication::processEvents();
    w.lstRecords->viewport()->repaint();
}

// (c)
void BM_SearchWindowVersusSqlite(benchmark::State& state)
{
    Data& d = data();
    if (!d.ok) return state.SkipWithError("no room for the archive");
    setProgramFolder(d.big.path());
    const Sqlite db(d.big.db());
    {
        // Both sides must list the same lines in the same order.
        auto w = SearchWindow(kDitta, kComune);
        Search(*w);
        if (w->lines() != SqliteSearch(db)) return state.SkipWithError("sqlite3 lists other lines");
        state.counters["lines"] = double(w->lines().size());
    }
    Comparison c;
    for (auto _ : state) {
        auto w = SearchWindow(kDitta, kComune);
        int peerLines = 0;
        state.SetIterationTime(c.run([&] { Search(*w); }, [&] { peerLines = int(SqliteSearch(db).size()); }));
        if (w->lstRecords->count() != peerLines) state.SkipWithError("another number of lines");
    }
    c.report(state, std::string("(c) two-criteria search window vs sqlite3, ") + std::to_string(CardCount()) + " cards",
             "<= 0.60", false);
}

// (e) A double click on lines spread over the list; the window is filled outside the timing.
void BM_PickInFullList(benchmark::State& state)
{
    Data& d = data();
    setProgramFolder(d.big.path());
    static TfrmFornitori* card = [] {
        auto* f = new TfrmFornitori;
        frmFornitori = f;
        return f;
    }();
    Samples ms;
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = SearchWindow({}, {});
        w->lblMemory->setText(QStringLiteral("fornitori"));
        Search(*w);
        const int rows = w->lstRecords->count();
        const int row = int((qint64(++k) * 7919) % rows);
        w->lstRecords->setCurrentRow(row);
        card->lblPosizione->clear();
        state.ResumeTiming();
        const double t = Time([&] { w->lstRecordsDblClick(); });
        state.PauseTiming();
        if (card->lblPosizione->text().isEmpty()) state.SkipWithError("nothing picked");
        ms.add(1e3 * t);
        w.reset();
        state.ResumeTiming();
    }
    state.counters["ms_min"] = ms.min();
    state.counters["ms_median"] = ms.median();
    state.counters["ms_max"] = ms.max();
    char line[256];
    std::snprintf(line, sizeof line, "(e) pick in a %d-line list: min %.1f ms, median %.1f ms, max %.1f ms (goal <= 40 ms)",
                  CardCount(), ms.min(), ms.median(), ms.max());
    Summaries().push_back(line);
}

// The peak memory a search listing the sample cards adds, in bytes.
double SearchPeak(const Folder& f)
{
    setProgramFolder(f.path());
    auto w = SearchWindow({}, {}, QLatin1String(kSample));
    malloc_trim(0);
    const qint64 before = ResidentBytes();
    ResetPeakMemory();
    Search(*w);
    const qint64 peak = PeakBytes();
    if (w->lstRecords->count() != kSampleCards) std::abort();
    return double(peak - before);
}

// (f) Memory of a search that lists 10 cards, on 10,000 and on 100,000 cards.
void BM_SearchMemory(benchmark::State& state)
{
    Data& d = data();
    if (!ResetPeakMemory()) return state.SkipWithError("the peak memory cannot be reset here");
    Samples big, mid;
    bool bigFirst = true;
    for (auto _ : state) {
        for (const bool useBig : {bigFirst, !bigFirst}) (useBig ? big : mid).add(SearchPeak(useBig ? d.big : d.mid));
        bigFirst = !bigFirst;
    }
    state.counters["peak_MB_100000"] = big.median() / 1e6;
    state.counters["peak_MB_10000"] = mid.median() / 1e6;
    char line[256];
    std::snprintf(line, sizeof line,
                  "(f) memory of a search listing %d cards: %.2f MB on %d cards, %.2f MB on %d cards (medians of the "
                  "peak resident growth)",
                  kSampleCards, mid.median() / 1e6, kMid, big.median() / 1e6, CardCount());
    Summaries().push_back(line);
}

// Showing 100,000 lines in the list window: sort, items, layout and the first paint.
class ShowAll : public TfrmTrovaFornitori {
public:
    using TfrmTrovaFornitori::showLines;
};

QStringList AllLines()
{
    QStringList all;
    CardArchive("Fornitori.pro", FornitoreLayout()).scan([&](int, const CardRecord& r) {
        all.append(TfrmTrovaFornitori::Line(r));
    });
    return all;
}

void BM_ShowAllLines(benchmark::State& state)
{
    setProgramFolder(data().big.path());
    const QStringList all = AllLines();
    for (auto _ : state) {
        state.PauseTiming();
        ShowAll w;
        w.show();
        w.panAvvio->hide();
        w.panContainer->show();
        QApplication::processEvents();
        QStringList lines = all;
        state.ResumeTiming();
        w.showLines(std::move(lines));
        QApplication::processEvents();
        w.lstRecords->viewport()->repaint();
        state.PauseTiming();
        if (w.lstRecords->count() != all.size()) state.SkipWithError("lines missing");
        w.hide();
        state.ResumeTiming();
    }
}

void BM_SortAllLines(benchmark::State& state)
{
    setProgramFolder(data().big.path());
    const QStringList all = AllLines();
    for (auto _ : state) {
        state.PauseTiming();
        QStringList lines = all;
        lines.detach();
        state.ResumeTiming();
        SortListLines(lines);
        benchmark::DoNotOptimize(lines.data());
    }
}

void Register()
{
    benchmark::RegisterBenchmark("BM_SearchWindowVersusSqlite", BM_SearchWindowVersusSqlite)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(MillionRun() ? 7 : 15);
    if (MillionRun()) return;
    benchmark::RegisterBenchmark("BM_PickInFullList", BM_PickInFullList)->Unit(benchmark::kMillisecond)->Iterations(11);
    benchmark::RegisterBenchmark("BM_SearchMemory", BM_SearchMemory)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("BM_ShowAllLines", BM_ShowAllLines)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_SortAllLines", BM_SortAllLines)->Unit(benchmark::kMillisecond)->UseRealTime();
}
}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    KeepFreedMemory();  // as the program does
    QApplication app(argc, argv);
    Msg::setHandler([](Msg::Kind, const QString&) { return true; });
    benchmark::Initialize(&argc, argv);
    data();
    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummaries();
    return 0;
}
