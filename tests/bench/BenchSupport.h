#pragma once
// Shared by the benchmarks: the program and its peer timed side by side inside every repetition,
// the ratio's minimum and median, the supplier cards, the same cards in a sqlite3 table reached
// through sqlite3's C API in this process, and the disk and memory figures.
#include "common/listline.h"
#include "common/record.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
inline double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

template <class F>
double Time(F&& f)
{
    const auto t0 = Clock::now();
    f();
    return Seconds(t0, Clock::now());
}

// The summaries printed after the benchmark table.
inline std::vector<std::string>& Summaries()
{
    static std::vector<std::string> s;
    return s;
}
inline void PrintSummaries()
{
    if (Summaries().empty()) return;
    std::printf("\n");
    for (const std::string& s : Summaries()) std::printf("%s\n", s.c_str());
}

// One value per repetition; minimum, median and maximum.
class Samples {
public:
    void add(double v) { m_v.push_back(v); }
    bool empty() const { return m_v.empty(); }
    std::size_t size() const { return m_v.size(); }
    double min() const { return *std::min_element(m_v.begin(), m_v.end()); }
    double max() const { return *std::max_element(m_v.begin(), m_v.end()); }
    double median() const
    {
        std::vector<double> v = m_v;
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

private:
    std::vector<double> m_v;
};

// The program and its peer timed in every repetition, the order swapped at each one so neither
// always runs first. ratio() is program / peer of the times (so below 1 is the program faster),
// or of the throughputs when the ratio is taken as peer time / program time.
class Comparison {
public:
    // Runs both once, in the order of this repetition; returns the program's seconds.
    template <class P, class Q>
    double run(P&& program, Q&& peer)
    {
        double tp = 0, tq = 0;
        if (m_programFirst) {
            tp = Time(program);
            tq = Time(peer);
        } else {
            tq = Time(peer);
            tp = Time(program);
        }
        m_programFirst = !m_programFirst;
        m_program.add(tp);
        m_peer.add(tq);
        m_timeRatio.add(tp / tq);
        return tp;
    }

    // Counters and a summary line. throughput: the ratio is the program's throughput over the
    // peer's (peer time / program time), so above 1 is the program faster.
    void report(benchmark::State& state, const std::string& what, const std::string& goal, bool throughput,
                double bytes = 0) const
    {
        if (m_timeRatio.empty()) return;
        const double lo = throughput ? 1 / m_timeRatio.max() : m_timeRatio.min();
        const double med = throughput ? 1 / m_timeRatio.median() : m_timeRatio.median();
        state.counters["ratio_min"] = lo;
        state.counters["ratio_median"] = med;
        state.counters["program_ms_median"] = 1e3 * m_program.median();
        state.counters["peer_ms_median"] = 1e3 * m_peer.median();
        if (bytes > 0) {
            state.counters["program_GBps"] = bytes / 1e9 / m_program.median();
            state.counters["peer_GBps"] = bytes / 1e9 / m_peer.median();
        }
        char line[512];
        std::snprintf(line, sizeof line,
                      "%s: %s ratio min %.2f, median %.2f (goal %s); program %.1f ms, peer %.1f ms (medians, %zu "
                      "repetitions)",
                      what.c_str(), throughput ? "throughput" : "time", lo, med, goal.c_str(),
                      1e3 * m_program.median(), 1e3 * m_peer.median(), m_program.size());
        Summaries().push_back(line);
    }

private:
    bool m_programFirst = true;
    Samples m_program, m_peer, m_timeRatio;
};

// Reads the whole file with plain read() calls into buf, which the caller allocates once.
inline qint64 ReadLoop(const QString& path, std::vector<char>& buf)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) std::abort();
    qint64 total = 0;
    for (;;) {
        const ssize_t r = ::read(fd, buf.data(), buf.size());
        if (r < 0) std::abort();
        if (r == 0) break;
        total += r;
    }
    ::close(fd);
    return total;
}

// Reads the file once, so that timing starts with it in the page cache.
inline void Warm(const QString& path)
{
    std::vector<char> buf(std::size_t(1) << 20);
    ReadLoop(path, buf);
}

// Free bytes on the file system of the folder.
inline qint64 FreeBytes(const QString& folder) { return QStorageInfo(folder).bytesAvailable(); }

// Resident memory now and its peak since the last ResetPeakMemory(), in bytes (Linux).
inline qint64 StatusBytes(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(int(std::strlen(key))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}
inline qint64 ResidentBytes() { return StatusBytes("VmRSS:"); }
inline qint64 PeakBytes() { return StatusBytes("VmHWM:"); }
inline bool ResetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// Supplier cards of plausible text (deterministic), as the workshop would type them.
class SupplierCards {
public:
    CardRecord next(int k)
    {
        static const char* const prefixes[] = {"Ricambi", "Autoricambi", "Gomme", "Officina", "Ferramenta",
                                               "Carrozzeria", "Lubrificanti", "Elettrauto", "Vernici", "Accessori"};
        static const char* const surnames[] = {"Rossi", "Bianchi", "Verdi", "Rossini", "Russo", "Ferrari",
                                               "Esposito", "Romano", "Colombo", "Ricci", "Marino", "Greco",
                                               "Bruno", "Gallo", "Conti", "De Luca"};
        static const char* const suffixes[] = {"Srl", "Spa", "Snc", "& C.", "di Mario", "Sas",
                                               "Società Cooperativa a r.l."};
        static const char* const names[] = {"Mario", "Luca", "Giulia", "Anna", "Paolo",
                                            "Francesca", "Marco", "Elena", "Nicolò"};
        static const char* const towns[] = {"Milano", "Roma", "Torino", "Napoli", "Bologna", "Firenze", "Rimini",
                                            "Modena", "Forlì", "Cesena", "Mirandola", "Palermo", "Bari", "Verona",
                                            "Padova", "Como", "Bergamo", "Brescia", "Parma", "Genova"};
        const RecordLayout& layout = FornitoreLayout();
        std::map<QString, QString> v;
        v["Ditta"] = u8(pick(prefixes)) + ' ' + pick(surnames) + ' ' + u8(pick(suffixes));
        v["Titolare"] = u8(pick(names)) + ' ' + pick(surnames);
        v["Recapito"] = "0" + digits(2) + " " + digits(7);
        v["IndirizzoRes"] = "Via " + u8(pick(surnames)) + ' ' + QString::number(rand() % 200);
        v["ProvRes"] = "MI";
        v["ComuneRes"] = u8(pick(towns));
        v["CapRes"] = digits(5);
        v["Pagamento"] = words(2, 8);
        v["TelUff"] = "0" + digits(9);
        v["TelCel"] = "3" + digits(9);
        v["Email"] = "info" + QString::number(k) + "@fornitore.it";
        v["CodiceFiscale"] = "RSSMRA80A01D704X";
        v["NumeroPartitaIva"] = digits(11);
        v["CodiceIban"] = "IT60X0542811101000000" + digits(6);
        v["Articoli"] = words(4, 20);
        v["Offerte"] = words(0, 10);
        v["Ordine"] = words(2, 8);
        v["Questioni"] = words(0, 8);
        v["Note"] = words(0, 14);
        v["DaRicontattare"] = rand() % 4 == 0 ? kFlagYes : kFlagNo;
        CardRecord r(layout);
        for (const auto& [f, val] : v) r.setValue(f, val);
        return r;
    }

private:
    static QString u8(const char* s) { return QString::fromUtf8(s); }
    unsigned rand()
    {
        m_s ^= m_s << 13;
        m_s ^= m_s >> 7;
        m_s ^= m_s << 17;
        return unsigned(m_s >> 11);
    }
    template <class T, std::size_t N>
    const char* pick(T (&a)[N])
    {
        return a[rand() % N];
    }
    QString words(int lo, int hi)
    {
        static const char* const w[] = {"filtri", "olio", "pastiglie", "freni", "pneumatici", "invernali",
                                        "consegna", "rapida", "sconto", "ordine", "minimo", "fattura",
                                        "bonifico", "30", "giorni", "telefonare", "mattina", "catalogo",
                                        "listino", "2024", "ammortizzatori", "batterie", "candele", "cinghie",
                                        "distribuzione", "però", "già", "qualità"};
        const int n = lo + int(rand() % unsigned(hi - lo + 1));
        QStringList out;
        for (int i = 0; i < n; ++i) out << u8(pick(w));
        return out.join(' ');
    }
    QString digits(int n)
    {
        QString d;
        for (int i = 0; i < n; ++i) d += QChar('0' + int(rand() % 10));
        return d;
    }
    unsigned long long m_s = 88172645463325252ull;
};

// A sqlite3 database reached through the C API in this process.
class Sqlite {
public:
    explicit Sqlite(const QString& path)
    {
        if (sqlite3_open(QFile::encodeName(path).constData(), &m_db) != SQLITE_OK) fail("open");
    }
    ~Sqlite() { sqlite3_close(m_db); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    sqlite3* db() const { return m_db; }
    void exec(const std::string& sql)
    {
        char* err = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "sqlite3: %s\n", err ? err : "?");
            std::abort();
        }
    }
    sqlite3_stmt* prepare(const std::string& sql) const
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), int(sql.size()), &s, nullptr) != SQLITE_OK) fail(sql.c_str());
        return s;
    }
    [[noreturn]] void fail(const char* what) const
    {
        std::fprintf(stderr, "sqlite3 %s: %s\n", what, sqlite3_errmsg(m_db));
        std::abort();
    }

private:
    sqlite3* m_db = nullptr;
};

// A table named table holding every field of the layout as a TEXT column, filled with the
// records through one prepared insert. The values are stored as the archive stores them (trimmed
// Windows-1252 bytes), so both sides read and compare the same bytes and a character is a byte
// on both (sqlite3's printf widths count bytes). Bulk: one transaction, no journal, no sync, for
// filling; Durable: each insert its own transaction, synced as FULL in WAL mode (one sync of the
// log per insert: the cheapest setting that keeps every insert through a power cut).
class TableWriter {
public:
    enum Mode { Bulk, Durable };
    TableWriter(Sqlite& db, const char* table, const RecordLayout& layout, Mode mode = Bulk)
        : m_db(db), m_layout(layout), m_mode(mode)
    {
        std::string create = std::string("CREATE TABLE ") + table + "(";
        std::string insert = std::string("INSERT INTO ") + table + " VALUES(";
        for (int f = 0; f < layout.fieldCount(); ++f) {
            create += std::string(f ? ", " : "") + layout.fieldName(f) + " TEXT";
            insert += f ? ",?" : "?";
        }
        m_db.exec(mode == Bulk ? "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
                               : "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
        m_db.exec(create + ");");
        if (mode == Bulk) m_db.exec("BEGIN;");
        m_insert = m_db.prepare(insert + ");");
    }
    void add(const CardRecord& r)
    {
        const char* d = r.bytes().constData();
        for (int f = 0; f < m_layout.fieldCount(); ++f) {
            const int len = std::min<int>(static_cast<unsigned char>(d[m_layout.offset(f)]), m_layout.capacity(f));
            sqlite3_bind_text(m_insert, f + 1, d + m_layout.offset(f) + 1, len, SQLITE_TRANSIENT);
        }
        if (sqlite3_step(m_insert) != SQLITE_DONE) m_db.fail("insert");
        sqlite3_reset(m_insert);
    }
    void finish()
    {
        sqlite3_finalize(m_insert);
        m_insert = nullptr;
        if (m_mode == Bulk) m_db.exec("COMMIT;");
    }

private:
    Sqlite& m_db;
    const RecordLayout& m_layout;
    Mode m_mode;
    sqlite3_stmt* m_insert = nullptr;
};

// Writes bytes to a file in large pieces as they come.
class FileOut {
public:
    explicit FileOut(const QString& path) : m_file(path)
    {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    }
    void add(const QByteArray& b)
    {
        m_buf += b;
        if (m_buf.size() > (8 << 20)) flush();
    }
    void flush()
    {
        if (m_file.write(m_buf) != m_buf.size()) std::abort();
        m_buf.clear();
    }
    // The file reaches the disk before any timing starts: a first save's sync would otherwise
    // write the whole archive.
    ~FileOut()
    {
        flush();
        if (!m_file.flush() || ::fdatasync(m_file.handle()) != 0) std::abort();
    }

private:
    QFile m_file;
    QByteArray m_buf;
};

// How many cards the benchmarks build: the usual 100,000, or the scale run's 1,000,000 when
// TARVELIO_BENCH_MILLION is set.
inline bool MillionRun() { return qEnvironmentVariableIsSet("TARVELIO_BENCH_MILLION"); }
inline int CardCount() { return MillionRun() ? 1000000 : 100000; }

// Whether the folder has room for bytes more (with a margin); prints why not.
inline bool RoomFor(const QString& folder, qint64 bytes)
{
    const qint64 free = FreeBytes(folder);
    if (free >= bytes + (qint64(1) << 30)) return true;
    std::fprintf(stderr, "Skipped: %.1f GB free in %s, %.1f GB needed (and 1 GB to spare).\n", double(free) / 1e9,
                 qPrintable(folder), double(bytes) / 1e9);
    return false;
}

}  // namespace bench
