// The supplier search over 100,000 cards, against the sqlite3 command-line tool answering the same
// search on the same cards held in one table; and the time to show 100,000 lines in the list.
#include "common/ProgramFolder.h"
#include "common/archive.h"
#include "common/listline.h"
#include "common/record.h"
#include "common/ui/Msg.h"
#include "suppliers/TrovaFornitori.h"
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {
const int kCards = 100000;
const char* kDitta = "ross";
const char* kComune = "mi";

const char* kPrefixes[] = {"Ricambi", "Autoricambi", "Gomme", "Officina", "Ferramenta", "Carrozzeria",
                           "Lubrificanti", "Elettrauto", "Vernici", "Accessori"};
const char* kSurnames[] = {"Rossi", "Bianchi", "Verdi", "Rossini", "Russo", "Ferrari", "Esposito", "Romano",
                           "Colombo", "Ricci", "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca"};
const char* kSuffixes[] = {"Srl", "Spa", "Snc", "& C.", "di Mario", "Sas", "Società Cooperativa a r.l."};
const char* kNames[] = {"Mario", "Luca", "Giulia", "Anna", "Paolo", "Francesca", "Marco", "Elena", "Nicolò"};
const char* kTowns[] = {"Milano", "Roma", "Torino", "Napoli", "Bologna", "Firenze", "Rimini", "Modena", "Forlì",
                        "Cesena", "Mirandola", "Palermo", "Bari", "Verona", "Padova", "Como", "Bergamo",
                        "Brescia", "Parma", "Genova"};
const char* kWords[] = {"filtri", "olio", "pastiglie", "freni", "pneumatici", "invernali", "consegna", "rapida",
                        "sconto", "ordine", "minimo", "fattura", "bonifico", "30", "giorni", "telefonare",
                        "mattina", "catalogo", "listino", "2024", "ammortizzatori", "batterie", "candele",
                        "cinghie", "distribuzione", "però", "già", "qualità"};

struct Rng {
    unsigned long long s = 88172645463325252ull;
    unsigned next()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return unsigned(s >> 11);
    }
    template <class T, std::size_t N>
    const char* pick(T (&a)[N]) { return a[next() % N]; }
    QString words(int lo, int hi)
    {
        const int n = lo + int(next() % unsigned(hi - lo + 1));
        QStringList w;
        for (int i = 0; i < n; ++i) w << QString::fromUtf8(pick(kWords));
        return w.join(' ');
    }
    QString digits(int n)
    {
        QString d;
        for (int i = 0; i < n; ++i) d += QChar('0' + int(next() % 10));
        return d;
    }
};

QString SqlText(const QString& v)
{
    QString q = v;
    q.replace('\'', "''");
    return '\'' + q + '\'';
}

// 100,000 supplier cards in Fornitori.pro and in one sqlite table, built once.
struct Data {
    QTemporaryDir dir;
    QString db;
    QString sqlite3;
    int expected = 0;

    Data()
    {
        setProgramFolder(dir.path());
        sqlite3 = QStandardPaths::findExecutable("sqlite3");
        db = dir.filePath("fornitori.db");

        const RecordLayout& layout = FornitoreLayout();
        QByteArray archive;
        archive.reserve(qsizetype(kCards) * layout.size());
        QString sql = "CREATE TABLE fornitori(";
        for (int f = 0; f < layout.fieldCount(); ++f)
            sql += QString(f ? ", " : "") + layout.fieldName(f) + " TEXT";
        sql += ");\nBEGIN;\n";

        Rng rng;
        const CardMatcher matcher(layout, {{"Ditta", kDitta}, {"ComuneRes", kComune}});
        for (int k = 0; k < kCards; ++k) {
            std::map<QString, QString> v;
            v["Ditta"] = QString::fromUtf8(rng.pick(kPrefixes)) + ' ' + rng.pick(kSurnames) + ' ' + rng.pick(kSuffixes);
            v["Titolare"] = QString::fromUtf8(rng.pick(kNames)) + ' ' + rng.pick(kSurnames);
            v["Recapito"] = "0" + rng.digits(2) + " " + rng.digits(7);
            v["IndirizzoRes"] = "Via " + QString::fromUtf8(rng.pick(kSurnames)) + ' ' + QString::number(rng.next() % 200);
            v["ProvRes"] = "MI";
            v["ComuneRes"] = QString::fromUtf8(rng.pick(kTowns));
            v["CapRes"] = rng.digits(5);
            v["Pagamento"] = rng.words(2, 8);
            v["TelUff"] = "0" + rng.digits(9);
            v["TelCel"] = "3" + rng.digits(9);
            v["Email"] = "info" + QString::number(k) + "@fornitore.it";
            v["NumeroPartitaIva"] = rng.digits(11);
            v["CodiceIban"] = "IT60X0542811101000000" + rng.digits(6);
            v["Articoli"] = rng.words(4, 20);
            v["Offerte"] = rng.words(0, 10);
            v["Ordine"] = rng.words(2, 8);
            v["Questioni"] = rng.words(0, 8);
            v["Note"] = rng.words(0, 14);
            v["DaRicontattare"] = (rng.next() % 4 == 0) ? QString::fromUtf8("Sì") : QString("No");

            CardRecord r(layout);
            for (const auto& [f, val] : v) r.setValue(f, val);
            archive += r.bytes();
            if (matcher.matches(r)) ++expected;

            sql += "INSERT INTO fornitori VALUES(";
            for (int f = 0; f < layout.fieldCount(); ++f) sql += QString(f ? "," : "") + SqlText(r.value(f));
            sql += ");\n";
        }
        sql += "COMMIT;\n";

        QFile file(dir.filePath("Fornitori.pro"));
        if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size()) std::abort();
        file.close();

        QFile script(dir.filePath("load.sql"));
        if (!script.open(QIODevice::WriteOnly)) std::abort();
        script.write(sql.toUtf8());
        script.close();
        if (sqlite3.isEmpty() || QProcess::execute(sqlite3, {db, ".read " + script.fileName()}) != 0) {
            std::fprintf(stderr, "sqlite3 could not build the table\n");
            std::abort();
        }
    }
};

Data& data()
{
    static Data d;
    return d;
}

QString SqliteQuery()
{
    return QStringLiteral(
               "SELECT printf('%-30.30s  %-30.30s  Tel. %-20.20s  %s', Ditta, Titolare, Recapito, Note) AS line "
               "FROM fornitori WHERE lower(Ditta) LIKE '%%1%' AND lower(ComuneRes) LIKE '%%2%' "
               "ORDER BY line COLLATE NOCASE;")
        .arg(kDitta, kComune);
}

// Mean seconds per iteration of the two contenders, for the ratio printed at the end.
double gOurs = 0, gSqlite = 0;

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The search as the window runs it, without the view: read every card, match, build the lines
// of the listed cards, sort them once.
void BM_SearchTwoCriteria(benchmark::State& state)
{
    Data& d = data();
    const CardArchive archive("Fornitori.pro", FornitoreLayout());
    double total = 0;
    int lines = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const CardMatcher matcher(FornitoreLayout(), {{"Ditta", kDitta}, {"ComuneRes", kComune}});
        QStringList found;
        archive.scan([&](int, const CardRecord& r) {
            if (matcher.matches(r)) found.append(TfrmTrovaFornitori::Line(r));
        });
        SortListLines(found);
        benchmark::DoNotOptimize(found.data());
        lines = int(found.size());
        total += Seconds(t0);
    }
    if (lines != d.expected) state.SkipWithError("wrong number of lines");
    state.counters["lines"] = lines;
    gOurs = total / double(state.iterations());
}
BENCHMARK(BM_SearchTwoCriteria)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);


// The same search answered by the sqlite3 tool, process start to last line read.
void BM_Sqlite3SameSearch(benchmark::State& state)
{
    Data& d = data();
    const QString query = SqliteQuery();
    double total = 0;
    int lines = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        QProcess p;
        p.start(d.sqlite3, {d.db, query});
        p.waitForFinished(-1);
        const QByteArray out = p.readAllStandardOutput();
        total += Seconds(t0);
        lines = int(out.count('\n'));
    }
    if (lines != d.expected) state.SkipWithError("sqlite3 gave another number of lines");
    state.counters["lines"] = lines;
    gSqlite = total / double(state.iterations());
}
BENCHMARK(BM_Sqlite3SameSearch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The whole search in the window, from Cerca to the list shown.
void BM_WindowSearchTwoCriteria(benchmark::State& state)
{
    data();
    int lines = 0;
    for (auto _ : state) {
        TfrmTrovaFornitori w;
        w.show();
        w.findChild<QLineEdit*>("txtDitta")->setText(kDitta);
        w.findChild<QLineEdit*>("txtComuneRes")->setText(kComune);
        w.btnCercaClick();
        QApplication::processEvents();
        w.lstRecords->viewport()->repaint();
        lines = w.lstRecords->count();
        state.PauseTiming();
        w.hide();
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_WindowSearchTwoCriteria)->Unit(benchmark::kMillisecond)->UseRealTime();

// Showing 100,000 lines in the list window: sort, items, layout and the first paint.
class ShowAll : public TfrmTrovaFornitori {
public:
    using TfrmTrovaFornitori::showLines;
};

void BM_ShowHundredThousandLines(benchmark::State& state)
{
    Data& d = data();
    QStringList all;
    CardArchive("Fornitori.pro", FornitoreLayout()).scan([&](int, const CardRecord& r) {
        all.append(TfrmTrovaFornitori::Line(r));
    });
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
        if (w.lstRecords->count() != kCards) state.SkipWithError("lines missing");
        w.hide();
        state.ResumeTiming();
    }
    (void)d;
}
BENCHMARK(BM_ShowHundredThousandLines)->Unit(benchmark::kMillisecond)->UseRealTime();

// Sorting 100,000 lines alone.
void BM_SortHundredThousandLines(benchmark::State& state)
{
    data();
    QStringList all;
    CardArchive("Fornitori.pro", FornitoreLayout()).scan([&](int, const CardRecord& r) {
        all.append(TfrmTrovaFornitori::Line(r));
    });
    for (auto _ : state) {
        state.PauseTiming();
        QStringList lines = all;
        lines.detach();
        state.ResumeTiming();
        SortListLines(lines);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_SortHundredThousandLines)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole search with every criterion empty: 100,000 cards read, listed and shown.
void BM_WindowSearchAllCards(benchmark::State& state)
{
    data();
    for (auto _ : state) {
        TfrmTrovaFornitori w;
        w.show();
        w.btnCercaClick();
        QApplication::processEvents();
        w.lstRecords->viewport()->repaint();
        if (w.lstRecords->count() != kCards) state.SkipWithError("lines missing");
        state.PauseTiming();
        w.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowSearchAllCards)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Msg::setHandler([](Msg::Kind, const QString&) { return true; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gOurs > 0 && gSqlite > 0)
        std::printf("\nsearch of %d cards, two criteria: %.1f ms; sqlite3: %.1f ms; sqlite3 / ours = %.2f\n",
                    kCards, gOurs * 1e3, gSqlite * 1e3, gSqlite / gOurs);
    return 0;
}
