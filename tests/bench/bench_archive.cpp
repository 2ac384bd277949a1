// Card archive costs on 100,000 supplier cards (about 364 MB, every field filled to its capacity,
// built once in a temporary folder):
// - each arrow and save costs the same as on 10 cards (one positioned read or write, no scan);
// - the scan a search does (every card read, its criteria and line fields decoded) and the scan
//   that decodes every field of every card, each against a plain read() loop over the same file
//   into a buffer allocated once before timing (goals: at least 0.7 and 0.5 of its throughput);
// - the search scan's cost per card on 10,000 and on 100,000 cards (linear: ratio close to 1);
// - a new card saved through the card window (on the disk when its message shows) against
//   sqlite3 inserting the same card as one row with synchronous=FULL in WAL mode.
// Program and read() loop run in every repetition, alternating which goes first; the file is
// read once before timing, so both find it in the page cache.
// With TARVELIO_BENCH_MILLION set, only the search scan runs, on 1,000,000 cards (3.6 GB).
#include "BenchSupport.h"
#include "common/ProgramFolder.h"
#include "common/memory.h"
#include "common/archive.h"
#include "common/listline.h"
#include "common/record.h"
#include "common/ui/Msg.h"
#include "suppliers/Fornitori.h"
#include "suppliers/TrovaFornitori.h"
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace bench;

namespace {
constexpr int kSmall = 10;
constexpr int kMid = 10000;
const QString kFile = QStringLiteral("Fornitori.pro");
// The read() loop's buffer: 1 MiB read faster here than 256 KiB (the scan's chunk), as fast as 4 MiB.
constexpr std::size_t kReadBuffer = std::size_t(1) << 20;

// Every field filled to its capacity, with accented letters, so decoding does full work.
CardRecord fullCard(int k)
{
    const RecordLayout& l = FornitoreLayout();
    CardRecord r(l);
    for (int i = 0; i < l.fieldCount(); ++i) {
        QString v = QStringLiteral("%1 %2 citt\u00E0 perch\u00E9 ").arg(l.fieldName(i)).arg(k);
        while (v.size() < l.capacity(i)) v += v;
        r.setValue(i, v.left(l.capacity(i)));
    }
    r.setValue(QStringLiteral("DaRicontattare"), kFlagYes);
    return r;
}

struct Archives {
    QTemporaryDir big, mid, small;
    bool ok = true;
    Archives()
    {
        if (!RoomFor(big.path(), qint64(CardCount()) * FornitoreLayout().size())) {
            ok = false;
            return;
        }
        build(big.path(), CardCount());
        if (MillionRun()) return;
        build(mid.path(), kMid);
        build(small.path(), kSmall);
    }
    static void build(const QString& dir, int n)
    {
        FileOut out(dir + QLatin1Char('/') + kFile);
        for (int k = 1; k <= n; ++k) out.add(fullCard(k).bytes());
    }
    QString bigPath() const { return big.path() + QLatin1Char('/') + kFile; }
    QString midPath() const { return mid.path() + QLatin1Char('/') + kFile; }
    QString folder(bool useBig) const { return (useBig ? big : small).path() + QLatin1Char('/'); }
};

Archives& archives()
{
    static Archives a;
    return a;
}

TfrmFornitori& window()
{
    static TfrmFornitori* w = [] {
        Msg::setHandler([](Msg::Kind, const QString&) { return true; });
        auto* f = new TfrmFornitori;
        frmFornitori = f;
        return f;
    }();
    return *w;
}

enum Op { First, Previous, Next, Last, Save };

// One card-window command on the 100,000-card and on the 10-card archive, alternately, from
// the middle card of each. The ratio of the two mean times should be close to 1.
void BM_CardCommand(benchmark::State& state, Op op)
{
    TfrmFornitori& w = window();
    double total[2] = {0, 0};  // [0]: 100,000 cards, [1]: 10 cards
    bool bigFirst = true;
    for (auto _ : state) {
        double dt[2] = {0, 0};
        // Alternate which archive goes first, so neither pays for coming second.
        for (const bool useBig : {bigFirst, !bigFirst}) {
            setProgramFolder(archives().folder(useBig));
            w.lblPosizione->setText(QString::number((useBig ? CardCount() : kSmall) / 2));
            w.txtDitta->setText(QStringLiteral("Ditta di prova"));
            dt[useBig ? 0 : 1] = Time([&] {
                switch (op) {
                case First: w.cmdPrimoClick(); break;
                case Previous: w.cmdIndietroClick(); break;
                case Next: w.cmdAvantiClick(); break;
                case Last: w.cmdUltimoClick(); break;
                case Save: w.cmdSalvaClick(); break;
                }
            });
        }
        bigFirst = !bigFirst;
        total[0] += dt[0];
        total[1] += dt[1];
        state.SetIterationTime(dt[0]);
    }
    const double n = double(state.iterations());
    state.counters["us_100000_cards"] = 1e6 * total[0] / n;
    state.counters["us_10_cards"] = 1e6 * total[1] / n;
    state.counters["ratio_100000_to_10"] = total[0] / total[1];
}

// The scan a two-criteria search does (the search window's own function), here listing every
// card: every card read, both criteria tested on its stored bytes and its list line built.
qint64 SearchScan(const CardArchive& archive)
{
    const CardMatcher matcher(archive.layout(), {{QStringLiteral("Ditta"), QStringLiteral("zq")},
                                                 {QStringLiteral("ComuneRes"), QStringLiteral("zq")}});
    QStringList lines;
    ListedLines(
        archive, [&](const CardRecord& r) { return matcher.hits(r) >= 0; }, &TfrmTrovaFornitori::Line, lines);
    return lines.size();
}

// Runs program against the read() loop over the big archive and reports the throughput ratio.
void VersusReadLoop(benchmark::State& state, const char* name, const char* goal,
                    const std::function<void(const CardArchive&)>& program)
{
    if (!archives().ok) return state.SkipWithError("no room for the archive");
    const QString path = archives().bigPath();
    const CardArchive archive = CardArchive::atPath(path, FornitoreLayout());
    std::vector<char> buffer(kReadBuffer);
    Warm(path);
    if (ReadLoop(path, buffer) != QFile(path).size()) return state.SkipWithError("the read() loop read another size");
    Comparison c;
    for (auto _ : state) {
        state.SetIterationTime(c.run([&] { program(archive); },
                                     [&] { benchmark::DoNotOptimize(ReadLoop(path, buffer)); }));
    }
    c.report(state, name, goal, true, double(QFile(path).size()));
}

// (a) The search's scan against the read() loop.
void BM_SearchScanVersusRead(benchmark::State& state)
{
    VersusReadLoop(state, "(a) search scan vs read()", ">= 0.70",
                   [](const CardArchive& archive) { benchmark::DoNotOptimize(SearchScan(archive)); });
}

// (b) Every field of every card decoded to text, against the read() loop.
void BM_DecodeEveryFieldVersusRead(benchmark::State& state)
{
    VersusReadLoop(state, "(b) decoding every field vs read()", ">= 0.50", [](const CardArchive& archive) {
        qint64 chars = 0;
        ScanInParts(
            archive, qint64(0),
            [](qint64& part, int, const CardRecord& r) {
                for (int i = 0; i < r.layout().fieldCount(); ++i) part += r.value(i).size();
            },
            [&](qint64 part) { chars += part; });
        benchmark::DoNotOptimize(chars);
    });
}

// (f) The search scan on 100,000 cards against the same on 10,000: ratio of the cost per card.
void BM_SearchScanLinear(benchmark::State& state)
{
    const CardArchive big = CardArchive::atPath(archives().bigPath(), FornitoreLayout());
    const CardArchive mid = CardArchive::atPath(archives().midPath(), FornitoreLayout());
    Warm(big.path());
    Warm(mid.path());
    Comparison c;
    const double scale = double(CardCount()) / kMid;
    for (auto _ : state) {
        // The smaller archive is scanned scale times, so both sides read as many cards.
        state.SetIterationTime(c.run([&] { benchmark::DoNotOptimize(SearchScan(big)); },
                                     [&] {
                                         for (int i = 0; i < int(scale); ++i) benchmark::DoNotOptimize(SearchScan(mid));
                                     }));
    }
    c.report(state, "(f) search scan cost per card, 100,000 vs 10,000 cards", "close to 1", false);
}

// (g) A new card saved by the card window, from the click to its message, against sqlite3
// inserting the same fields as one row in its own durable transaction.
void BM_SaveVersusSqlite(benchmark::State& state)
{
    TfrmFornitori& w = window();
    QTemporaryDir dir;
    setProgramFolder(dir.path());
    const CardRecord card = fullCard(1);
    const RecordLayout& l = FornitoreLayout();
    Sqlite db(dir.path() + QStringLiteral("/fornitori.db"));
    TableWriter table(db, "fornitori", l, TableWriter::Durable);
    const auto peer = [&] { table.add(card); };
    w.cmdNuovoClick();
    for (int f = 0; f < l.fieldCount(); ++f)
        if (auto* e = w.findChild<QLineEdit*>(QStringLiteral("txt") + QLatin1String(l.fieldName(f)))) e->setText(card.value(f));
    w.txtDitta->setText(card.value(QStringLiteral("Ditta")));
    int saved = 0;
    Msg::setHandler([&](Msg::Kind, const QString& text) {
        if (text.startsWith(QStringLiteral("La scheda corrente"))) ++saved;
        return true;
    });
    Comparison c;
    for (auto _ : state) {
        w.lblPosizione->clear();
        state.SetIterationTime(c.run([&] { w.cmdSalvaClick(); }, peer));
    }
    table.finish();
    Msg::setHandler([](Msg::Kind, const QString&) { return true; });
    if (saved != int(state.iterations())) state.SkipWithError("a save failed");
    c.report(state, "(g) card save vs sqlite3 insert (synchronous=FULL, WAL)", "reported", false);
}

void Register()
{
    auto* a = benchmark::RegisterBenchmark("BM_SearchScanVersusRead", BM_SearchScanVersusRead);
    a->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(MillionRun() ? 7 : 15);
    if (MillionRun()) return;
    benchmark::RegisterBenchmark("BM_DecodeEveryFieldVersusRead", BM_DecodeEveryFieldVersusRead)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(15);
    benchmark::RegisterBenchmark("BM_SearchScanLinear", BM_SearchScanLinear)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(11);
    benchmark::RegisterBenchmark("BM_SaveVersusSqlite", BM_SaveVersusSqlite)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(301);
    const std::pair<const char*, Op> ops[] = {
        {"First", First}, {"Previous", Previous}, {"Next", Next}, {"Last", Last}, {"Save", Save}};
    for (const auto& [name, op] : ops)
        benchmark::RegisterBenchmark((std::string("BM_CardCommand/") + name).c_str(), BM_CardCommand, op)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(1000);
}
}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    KeepFreedMemory();  // as the program does
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    archives();
    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummaries();
    return 0;
}
