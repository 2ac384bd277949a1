// Export of 100,000 supplier cards to "Fornitori.xls", against sqlite3 -html writing the same
// cards as an HTML table to a file.
#include "common/ProgramFolder.h"
#include "common/archive.h"
#include "common/exportrows.h"
#include "common/ui/Modal.h"
#include "common/ui/Msg.h"
#include "common/xls.h"
#include "common/ui/OpenURL.h"
#include "suppliers/ExpFornitori.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <unistd.h>

namespace {
constexpr int kCards = 100000;

const char* const kFields[] = {"Ditta", "Titolare", "Recapito", "IndirizzoRes", "ProvRes", "ComuneRes",
                               "CapRes", "Pagamento", "TelCasa", "TelUff", "TelCel", "Fax", "Email",
                               "CodiceFiscale", "NumeroCarta", "ScadeCarta", "NumeroPartitaIva", "CodiceIban",
                               "Articoli", "Offerte", "Ordine", "Questioni", "Note"};

QStringList CardValues(int i)
{
    const char* const towns[] = {"Forlì", "Bologna", "Cesena", "Ravenna", "Rimini"};
    const char* const provs[] = {"FC", "BO", "FC", "RA", "RN"};
    const QString n = QString::number(i);
    return {
        "Ricambi Fornitore " + n + " S.r.l.",
        "Mario Rossi " + n,
        "Ufficio commerciale",
        "Via Giuseppe Garibaldi " + QString::number(i % 200 + 1),
        provs[i % 5],
        QString::fromUtf8(towns[i % 5]),
        QString::number(47000 + i % 1000),
        "Bonifico bancario a 30 giorni data fattura",
        "0543 " + QString::number(100000 + i),
        "0543 " + QString::number(200000 + i),
        "333 " + QString::number(1000000 + i),
        "0543 " + QString::number(300000 + i),
        "fornitore" + n + "@esempio.it",
        "RSSMRA80A01D704X",
        "4111111111111111",
        "12/2026",
        QString::number(10000000000LL + i),
        "IT60X0542811101000000123456",
        "Filtri olio e aria, cinghie & pastiglie freno",
        QString::fromUtf8("Sconto 10% sopra 500 €"),
        "Telefono o e-mail",
        i % 7 == 0 ? QStringLiteral("Fattura da verificare") : QString(),
        i % 11 == 0 ? QStringLiteral("<b>Consegna entro 48 ore</b>") : QStringLiteral("Consegna in settimana"),
    };
}

QString SqlText(const QString& s) { return "'" + QString(s).replace("'", "''") + "'"; }

// The program folder with the archive, and a sqlite3 database holding the same cards.
struct Data {
    QTemporaryDir dir;
    QString db;

    Data()
    {
        setProgramFolder(dir.path());
        db = dir.filePath("fornitori.db");
        QFile archive(dir.filePath("Fornitori.pro"));
        archive.open(QIODevice::WriteOnly);
        QString sql = "CREATE TABLE fornitori(";
        for (int f = 0; f < 23; ++f) sql += QString(f ? ", " : "") + kFields[f] + " TEXT";
        sql += ");\nBEGIN;\n";
        for (int i = 0; i < kCards; ++i) {
            const QStringList v = CardValues(i);
            CardRecord r(FornitoreLayout());
            for (int f = 0; f < 23; ++f) r.setValue(QLatin1String(kFields[f]), v[f]);
            archive.write(r.bytes());
            sql += "INSERT INTO fornitori VALUES(";
            for (int f = 0; f < 23; ++f) sql += (f ? "," : "") + SqlText(v[f]);
            sql += ");\n";
        }
        sql += "COMMIT;\n";
        archive.close();
        QProcess p;
        p.start("sqlite3", {db});
        p.waitForStarted();
        p.write(sql.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(-1);
    }
};

Data& data()
{
    static Data d;
    return d;
}

// Resident memory of the process now, in MB.
double ResidentMB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Yes to writing, No to opening the file, at every export; counts the files written.
int written = 0;
void Answer()
{
    written = 0;
    Msg::setHandler([](Msg::Kind, const QString& text) {
        if (text == kExportDone) ++written;
        return text == kExportAsk;
    });
    TMisc::setOpenHandler([](const QString&) {});
}

// The real window, offscreen: shown (grid fill), exported, closed.
void BM_ExportWindow(benchmark::State& state)
{
    data();
    Answer();
    double grown = 0;
    for (auto _ : state) {
        const double before = ResidentMB();
        TfrmExpFornitori w;
        setModalHandler([&](QDialog* d) {
            auto* x = static_cast<TfrmExpFornitori*>(d);
            if (x->grid()->model()->rowCount() != kCards) state.SkipWithError("fill failed");
            grown = qMax(grown, ResidentMB() - before);
            x->cmdEsportaClick();
        });
        runModal(&w);
    }
    setModalHandler(nullptr);
    if (written != int(state.iterations())) state.SkipWithError("not every export was written");
    // What the filled window holds in memory.
    state.counters["grid_MB"] = grown;
    state.counters["file_MB"] = double(QFileInfo(programFolder() + "Fornitori.xls").size()) / 1e6;
}

// The same reading of the archive and the same writer, the grid left out.
void BM_ExportNoWindow(benchmark::State& state)
{
    data();
    const std::vector<ExportColumn> columns = TfrmExpFornitori::Columns();
    std::vector<XlsColumn> titles;
    for (const ExportColumn& c : columns) titles.push_back({c.fileTitle, c.fileWidth});
    for (auto _ : state) {
        CardArchive archive(QStringLiteral("Fornitori.pro"), FornitoreLayout());
        ExportRows rows(int(columns.size()));
        rows.reserve(archive.count());
        ReadExportRows(archive, columns, rows);
        WriteXls(programFolder() + "Fornitori.xls", QStringLiteral("Riepilogo Fornitori"), titles, rows.rowCount(),
                 [&](int r, int c) { return rows.cell(r, c); });
    }
    state.counters["file_MB"] = double(QFileInfo(programFolder() + "Fornitori.xls").size()) / 1e6;
    state.counters["archive_MB"] = double(QFileInfo(programFolder() + "Fornitori.pro").size()) / 1e6;
}

void BM_Sqlite3Html(benchmark::State& state)
{
    data();
    QString select = "SELECT ";
    for (int f = 0; f < 23; ++f) {
        if (f == 4) continue;  // the province goes with the town
        if (f) select += ", ";
        select += f == 5 ? QString("trim(ComuneRes || ' ' || ProvRes)") : QString(kFields[f]);
    }
    select += " FROM fornitori;";
    const QString out = data().dir.filePath("sqlite.html");
    for (auto _ : state) {
        QProcess p;
        p.setStandardOutputFile(out);
        p.start("sqlite3", {"-html", "-header", data().db, select});
        p.waitForFinished(-1);
        if (p.exitCode() != 0) state.SkipWithError("sqlite3 failed");
    }
    state.counters["file_MB"] = double(QFileInfo(out).size()) / 1e6;
    state.counters["db_MB"] = double(QFileInfo(data().db).size()) / 1e6;
}

BENCHMARK(BM_ExportWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ExportNoWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Sqlite3Html)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
}  // namespace

namespace {
// The console table, then each export's time against sqlite3's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                m_time[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto sqlite = m_time.find("BM_Sqlite3Html");
        if (sqlite == m_time.end()) return;
        for (const char* name : {"BM_ExportWindow", "BM_ExportNoWindow"}) {
            const auto t = m_time.find(name);
            if (t != m_time.end())
                std::printf("%s / BM_Sqlite3Html = %.2f (below 1: faster than sqlite3)\n", name,
                            t->second / sqlite->second);
        }
    }

private:
    std::map<std::string, double> m_time;
};
}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
