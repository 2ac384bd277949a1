// (d) The supplier export window on 100,000 cards of plausible text, from its opening (grid
// filled and painted) to "Fornitori.xls" written, against sqlite3 (C API, in this process)
// reading the same columns of the same cards from one table and writing the same markup to a
// file the same safe way (a temporary file, its data synced to the disk, renamed over the old
// one, as the program's whole-file writes do) (goal: at most 0.6 of its time). Both files are compared byte for byte before timing.
// Program and peer run in every repetition, alternating which goes first; the archive and the
// database are each read once before timing, so both find their file in the page cache.
#include "BenchSupport.h"
#include "common/ProgramFolder.h"
#include "common/memory.h"
#include "common/archive.h"
#include "common/ui/Modal.h"
#include "common/ui/Msg.h"
#include "common/ui/OpenURL.h"
#include "common/cp1252.h"
#include "suppliers/ExpFornitori.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <unistd.h>

using namespace bench;

namespace {
// The exported fields, in column order; the town column joins town and province.
const char* const kColumns[] = {"Ditta", "Titolare", "Recapito", "IndirizzoRes", "ComuneRes || ' ' || ProvRes",
                                "CapRes", "Pagamento", "TelCasa", "TelUff", "TelCel", "Fax", "Email",
                                "CodiceFiscale", "NumeroPartitaIva", "NumeroCarta", "ScadeCarta", "CodiceIban",
                                "Articoli", "Offerte", "Ordine", "Questioni", "Note"};

struct Data {
    QTemporaryDir dir;
    QString path() const { return dir.path() + QLatin1Char('/'); }
    QString db() const { return path() + QStringLiteral("fornitori.db"); }
    QString peerFile() const { return path() + QStringLiteral("sqlite.xls"); }
    bool ok = true;

    Data()
    {
        if (!RoomFor(dir.path(), qint64(CardCount()) * (FornitoreLayout().size() + 2000))) {
            ok = false;
            return;
        }
        SupplierCards gen;
        FileOut out(path() + QStringLiteral("Fornitori.pro"));
        Sqlite sql(db());
        TableWriter table(sql, "fornitori", FornitoreLayout());
        for (int k = 1; k <= CardCount(); ++k) {
            const CardRecord r = gen.next(k);
            out.add(r.bytes());
            table.add(r);
        }
        table.finish();
    }
};

Data& data()
{
    static Data d;
    return d;
}

// The peer's writer: the file's markup around the rows of the query, each cell trimmed of
// blanks and control characters and its markup characters written as entities, as the program's
// writer does.
class PeerXls {
public:
    PeerXls()
    {
        for (const ExportColumn& c : TfrmExpFornitori::Columns()) {
            m_head += "<td class=\"txt\" style=\"text-align: left; font-weight: bold;\" width=";
            m_head += std::to_string(c.fileWidth);
            m_head += ">";
            m_head += ToCp1252(c.fileTitle).toStdString();
            m_head += "</td>";
        }
        m_sql = "SELECT ";
        for (std::size_t i = 0; i < std::size(kColumns); ++i) m_sql += std::string(i ? ", " : "") + kColumns[i];
        m_sql += " FROM fornitori";
    }

    // Written as the program writes its files: to a temporary file beside it, its data synced
    // to the disk, then renamed over the old one.
    void write(const Sqlite& db, const QString& path) const
    {
        const QString temporary = path + QStringLiteral(".tmp");
        QFile f(temporary);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        std::string o;
        o.reserve(std::size_t(1) << 21);
        o += "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
             "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
             "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
             "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
             "<x:Name>Riepilogo Fornitori</x:Name>"
             "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
             "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
             "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
             "<x:ProtectScenarios>False</x:ProtectScenarios>"
             "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
             "</xml><![endif]--><style>.txt { mso-number-format:\"\\@\"; }</style>"
             "</head><body><table x:str><tr>";
        o += m_head;
        o += "</tr>";
        sqlite3_stmt* s = db.prepare(m_sql);
        const int n = int(std::size(kColumns));
        while (sqlite3_step(s) == SQLITE_ROW) {
            o += "<tr>";
            for (int c = 0; c < n; ++c) {
                o += c ? "</td><td class=\"txt\" style=\"text-align: left;\">"
                       : "<td class=\"txt\" style=\"text-align: left;\">";
                const auto* v = sqlite3_column_text(s, c);
                int b = 0, e = sqlite3_column_bytes(s, c);
                while (b < e && v[b] <= 32) ++b;
                while (e > b && v[e - 1] <= 32) --e;
                // "&", "<" and ">" as entities, the runs between them copied whole.
                for (int i = b; i < e; ++i) {
                    const char ch = char(v[i]);
                    if (ch != '&' && ch != '<' && ch != '>') continue;
                    o.append(reinterpret_cast<const char*>(v) + b, std::size_t(i - b));
                    o += ch == '&' ? "&amp;" : ch == '<' ? "&lt;" : "&gt;";
                    b = i + 1;
                }
                o.append(reinterpret_cast<const char*>(v) + b, std::size_t(e - b));
            }
            o += "</td></tr>";
            if (o.size() > (std::size_t(1) << 20)) {
                if (f.write(o.data(), qint64(o.size())) != qint64(o.size())) std::abort();
                o.clear();
            }
        }
        sqlite3_finalize(s);
        o += "</table></body></html>";
        if (f.write(o.data(), qint64(o.size())) != qint64(o.size())) std::abort();
        if (!f.flush() || ::fdatasync(f.handle()) != 0) std::abort();
        f.close();
        if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) std::abort();
    }

private:
    std::string m_head, m_sql;
};

// The real window, offscreen: opened (grid filled), painted, exported, closed. Yes to writing,
// No to opening the file.
bool ExportThroughWindow()
{
    bool written = false;
    Msg::setHandler([&](Msg::Kind, const QString& text) {
        if (text == kExportDone) written = true;
        return text == kExportAsk;
    });
    TMisc::setOpenHandler([](const QString&) {});
    TfrmExpFornitori w;
    setModalHandler([](QDialog* d) {
        auto* x = static_cast<TfrmExpFornitori*>(d);
        QApplication::processEvents();
        x->grid()->viewport()->repaint();
        x->cmdEsportaClick();
    });
    runModal(&w);
    setModalHandler(nullptr);
    return written;
}

void BM_ExportWindowVersusSqlite(benchmark::State& state)
{
    Data& d = data();
    if (!d.ok) return state.SkipWithError("no room for the archive");
    setProgramFolder(d.path());
    const Sqlite db(d.db());
    const PeerXls peer;
    const QString ours = d.path() + QStringLiteral("Fornitori.xls");
    // Both sides write the same bytes; this also reads both sources once.
    if (!ExportThroughWindow()) return state.SkipWithError("the export failed");
    peer.write(db, d.peerFile());
    {
        QFile a(ours), b(d.peerFile());
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll())
            return state.SkipWithError("sqlite3's file differs from the program's");
    }
    Comparison c;
    for (auto _ : state) {
        bool written = false;
        state.SetIterationTime(c.run([&] { written = ExportThroughWindow(); }, [&] { peer.write(db, d.peerFile()); }));
        if (!written) state.SkipWithError("the export failed");
    }
    state.counters["file_MB"] = double(QFileInfo(ours).size()) / 1e6;
    c.report(state, "(d) export window vs sqlite3 writing the same markup", "<= 0.60", false);
}
}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    KeepFreedMemory();  // as the program does
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!MillionRun()) {
        data();
        benchmark::RegisterBenchmark("BM_ExportWindowVersusSqlite", BM_ExportWindowVersusSqlite)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(11);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummaries();
    return 0;
}
