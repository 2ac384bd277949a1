// Card archive costs on 100,000 supplier cards (about 364 MB, built once in a temporary
// folder) against 10 cards: each arrow and save must cost the same on both (one positioned
// read or write, no scan), and a full decoding scan must reach at least half the throughput
// of plainly reading the file into memory.
#include "common/ProgramFolder.h"
#include "common/archive.h"
#include "common/record.h"
#include "common/ui/Msg.h"
#include "suppliers/Fornitori.h"
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {
constexpr int kBig = 100000;
constexpr int kSmall = 10;
const QString kFile = QStringLiteral("Fornitori.pro");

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
    QTemporaryDir big, small;
    Archives()
    {
        build(big.path(), kBig);
        build(small.path(), kSmall);
    }
    static void build(const QString& dir, int n)
    {
        QFile f(dir + QLatin1Char('/') + kFile);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        QByteArray chunk;
        for (int k = 1; k <= n; ++k) {
            chunk += fullCard(k).bytes();
            if (chunk.size() > (8 << 20) || k == n) {
                f.write(chunk);
                chunk.clear();
            }
        }
    }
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

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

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
            w.lblPosizione->setText(QString::number((useBig ? kBig : kSmall) / 2));
            w.txtDitta->setText(QStringLiteral("Ditta di prova"));
            const auto t0 = Clock::now();
            switch (op) {
            case First: w.cmdPrimoClick(); break;
            case Previous: w.cmdIndietroClick(); break;
            case Next: w.cmdAvantiClick(); break;
            case Last: w.cmdUltimoClick(); break;
            case Save: w.cmdSalvaClick(); break;
            }
            const auto t1 = Clock::now();
            dt[useBig ? 0 : 1] = seconds(t0, t1);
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
#define CARD_COMMAND(name) \
    BENCHMARK_CAPTURE(BM_CardCommand, name, name)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000)
CARD_COMMAND(First);
CARD_COMMAND(Previous);
CARD_COMMAND(Next);
CARD_COMMAND(Last);
CARD_COMMAND(Save);
#undef CARD_COMMAND

// The whole 364 MB file: plainly read into memory, then scanned with every field of every
// record decoded. throughput_ratio = scan throughput / plain-read throughput (goal >= 0.5).
void BM_ScanVersusPlainRead(benchmark::State& state)
{
    const QString path = archives().folder(true) + kFile;
    const CardArchive archive = CardArchive::atPath(path, FornitoreLayout());
    double plain = 0, scan = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("cannot read");
            QByteArray all = f.readAll();
            bytes = all.size();
            benchmark::DoNotOptimize(all.data());
        }
        auto t1 = Clock::now();
        qint64 chars = 0;
        archive.scan([&](int, const CardRecord& r) {
            for (int i = 0; i < r.layout().fieldCount(); ++i) chars += r.value(i).size();
        });
        benchmark::DoNotOptimize(chars);
        auto t2 = Clock::now();
        plain += seconds(t0, t1);
        scan += seconds(t1, t2);
        state.SetIterationTime(seconds(t1, t2));
    }
    const double n = double(state.iterations());
    state.counters["plain_read_MBps"] = double(bytes) / 1e6 / (plain / n);
    state.counters["decoding_scan_MBps"] = double(bytes) / 1e6 / (scan / n);
    state.counters["throughput_ratio"] = plain / scan;
}
BENCHMARK(BM_ScanVersusPlainRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    archives();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
