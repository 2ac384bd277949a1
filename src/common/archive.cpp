#include "common/archive.h"
#include "common/wholefile.h"
#include "common/ProgramFolder.h"
#include "common/threads.h"
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <climits>
#include <exception>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

const QString kAccessError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

namespace {
// Chunk size of the sequential scan: many records per read call, few enough to stay in cache.
constexpr qint64 kScanChunkBytes = qint64(1) << 18;
// How long a save waits for another copy of the program to finish its own.
constexpr int kLockWaitMs = 10000;

// A scan over several threads: from kParallelScanFromBytes, one thread per processor, each
// reading at least kMinPartBytes.
constexpr qint64 kMinPartBytes = qint64(2) << 20;
constexpr int kMaxParts = 32;

std::function<void()> g_scanChunkHook;
std::atomic<int> g_scanThreads{0};
std::atomic<qint64> g_parallelFrom{kParallelScanFromBytes};

// Records first .. first + count - 1 (0-based) of the open file, read in chunks into one buffer
// and visited in order with their 1-based numbers, as part number part of a scan; it stops when a
// part before it failed (failed holds the first part that did). Whether all were visited.
bool scanRange(int fd, const RecordLayout& layout, qint64 first, qint64 count, const std::atomic<int>& failed,
               int part, const std::function<void(int, const CardRecord&)>& visit)
{
    if (count <= 0) return true;
    const qint64 size = layout.size();
    const qint64 perChunk = qMax<qint64>(1, kScanChunkBytes / size);
    QByteArray chunk(int(qMin(count, perChunk) * size), Qt::Uninitialized);
    CardRecord record(layout);
    qint64 k = 0;
    while (k < count) {
        if (failed.load(std::memory_order_relaxed) < part) return false;
        if (k > 0 && g_scanChunkHook) g_scanChunkHook();
        const qint64 want = qMin(perChunk, count - k) * size;
        const qint64 at = (first + k) * size;
        qint64 got = 0;
        while (got < want) {
            const ssize_t r = ::pread(fd, chunk.data() + got, std::size_t(want - got), off_t(at + got));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) throw ArchiveError("short read");
            got += r;
        }
        for (qint64 off = 0; off < want; off += size) {
            record.view(chunk.constData() + off);
            visit(int(first + ++k), record);
        }
    }
    return true;
}

std::unique_ptr<QFile> openOrCreate(const QString& path)
{
    auto f = std::make_unique<QFile>(path);
    // ReadWrite never truncates an existing file, and creates a missing one; an existing file
    // that cannot be opened so is left alone.
    if (path.isEmpty() || QFileInfo(path).isDir() || !f->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw ArchiveError("cannot open " + path.toStdString());
    return f;
}
}

CardArchive::CardArchive(const QString& fileName, const RecordLayout& layout)
    : m_path(programFolder() + fileName), m_layout(&layout)
{
}

CardArchive::CardArchive(FullPath, const QString& path, const RecordLayout& layout)
    : m_path(path), m_layout(&layout)
{
}

CardArchive CardArchive::atPath(const QString& path, const RecordLayout& layout)
{
    if (path.isEmpty() || QFileInfo(path).isRelative()) throw ArchiveError("not a full path: " + path.toStdString());
    return CardArchive(FullPath{}, path, layout);
}

ArchiveDescription::ArchiveDescription(QString fileName, const RecordLayout& layout)
    : m_fileName(std::move(fileName)), m_layout(&layout)
{
}

ArchiveDescription::ArchiveDescription(std::function<QString()> fullPath, const RecordLayout& layout)
    : m_fullPath(std::move(fullPath)), m_layout(&layout)
{
}

CardArchive ArchiveDescription::archive() const
{
    if (m_fullPath) return CardArchive::atPath(m_fullPath(), *m_layout);
    return CardArchive(m_fileName, *m_layout);
}

const ArchiveDescription& SupplierArchive()
{
    static const ArchiveDescription d(QStringLiteral("Fornitori.pro"), FornitoreLayout());
    return d;
}

const ArchiveDescription& ArticleArchive()
{
    static const ArchiveDescription d(QStringLiteral("Magazzino.pro"), ArticoloLayout());
    return d;
}

const ArchiveDescription& VehicleArchive()
{
    static const ArchiveDescription d(QStringLiteral("Flotta_Automezzi.pro"), AutomezzoLayout());
    return d;
}

const ArchiveDescription& CustomerArchive()
{
    static const ArchiveDescription d(QStringLiteral("Clienti.pro"), ClienteLayout());
    return d;
}

QString DeadlineArchivePath(const QString& year) { return programFolder() + year + QStringLiteral(".sca"); }

ArchiveDescription DeadlineArchive(std::function<QString()> path)
{
    return ArchiveDescription(std::move(path), ScadenzaLayout());
}

CardArchive::Handle::Handle(const CardArchive& archive)
    : m_file(openOrCreate(archive.m_path)), m_layout(archive.m_layout)
{
}

CardArchive::Handle::~Handle() = default;
CardArchive::Handle::Handle(Handle&&) noexcept = default;
CardArchive::Handle& CardArchive::Handle::operator=(Handle&&) noexcept = default;

int CardArchive::Handle::count() const { return int(m_file->size() / m_layout->size()); }

CardRecord CardArchive::Handle::read(int number) const
{
    const qint64 size = m_layout->size();
    if (number < 1 || number > count()) throw ArchiveError("no such record");
    if (!m_file->seek((number - 1) * size)) throw ArchiveError("seek failed");
    QByteArray bytes = m_file->read(size);
    if (bytes.size() != size) throw ArchiveError("short read");
    return CardRecord(*m_layout, std::move(bytes));
}

void CardArchive::Handle::lock()
{
    if (m_locked) return;
    const int fd = m_file->handle();
    for (int waited = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0; waited += 10) {
        if (errno != EWOULDBLOCK && errno != EINTR) throw ArchiveError("cannot lock");
        if (waited >= kLockWaitMs) throw ArchiveError("archive locked by another program");
        QThread::msleep(10);
    }
    m_locked = true;
}

void CardArchive::Handle::write(int number, const CardRecord& r)
{
    const qint64 size = m_layout->size();
    if (r.bytes().size() != size) throw ArchiveError("record of another archive");
    lock();
    if (number < 1 || number > count()) throw ArchiveError("no such record");
    if (!m_file->seek((number - 1) * size) || m_file->write(r.bytes()) != size)
        throw ArchiveError("write failed");
}

int CardArchive::Handle::append(const CardRecord& r)
{
    const qint64 size = m_layout->size();
    if (r.bytes().size() != size) throw ArchiveError("record of another archive");
    lock();  // the end of the file is where another copy of the program may be appending too
    const qint64 n = count();
    // A trailing partial record is overwritten by the new one, which keeps records aligned.
    if (!m_file->seek(n * size) || m_file->write(r.bytes()) != size) throw ArchiveError("append failed");
    if (n == 0) m_firstRecord = true;
    return int(n + 1);
}

void CardArchive::Handle::sync()
{
    if (!SyncData(m_file->handle())) throw ArchiveError("sync failed");
    if (!m_firstRecord) return;
    // The file may be new: its name in the folder must reach the disk too.
    const int dir = ::open(QFile::encodeName(QFileInfo(m_file->fileName()).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) throw ArchiveError("cannot open the folder");
    int r;
    do r = ::fsync(dir);
    while (r != 0 && errno == EINTR);
    ::close(dir);
    if (r != 0) throw ArchiveError("sync failed");
    m_firstRecord = false;
}

void CardArchive::Handle::close()
{
    m_file.reset();  // closing the file releases the lock
    m_locked = false;
}

void CardArchive::touch() const { open(); }
int CardArchive::count() const { return open().count(); }
CardRecord CardArchive::read(int number) const { return open().read(number); }
void CardArchive::write(int number, const CardRecord& r) { open().write(number, r); }
int CardArchive::append(const CardRecord& r) { return open().append(r); }

void CardArchive::scan(const std::function<void(int, const CardRecord&)>& visit) const
{
    // Read, never mapped: a file that shrinks under a map ends the program at the next touch,
    // while a short read here is the access error. Records past the count taken now are left
    // for the next scan.
    const auto f = openOrCreate(m_path);
    const std::atomic<int> none{INT_MAX};
    scanRange(f->handle(), *m_layout, 0, f->size() / m_layout->size(), none, 0, visit);
}

int CardArchive::parts() const
{
    const qint64 bytes = QFileInfo(m_path).size();
    if (bytes < g_parallelFrom.load()) return 1;
    if (g_scanThreads.load() > 0) return qMin(g_scanThreads.load(), kMaxParts);
    return int(qBound(qint64(1), qMin<qint64>(Processors(), bytes / kMinPartBytes), qint64(kMaxParts)));
}

void CardArchive::scanParts(int parts, const std::function<void(int, int, const CardRecord&)>& visit,
                            const std::function<void(int)>& finished) const
{
    const auto f = openOrCreate(m_path);
    const int fd = f->handle();
    const qint64 n = f->size() / m_layout->size();
    parts = qMax(parts, 1);
    const qint64 per = (n + parts - 1) / parts;
    // The first part that failed: the parts after it end at their next chunk, those before it
    // are read to their end, so what comes before the failure is all there, as in one go; its
    // failure is the one thrown.
    std::atomic<int> failed{INT_MAX};
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(parts));
    RunParts(parts, [&](int part) {
        try {
            const qint64 first = qMin(n, per * part);
            const bool whole = scanRange(fd, *m_layout, first, qMin(per, n - first), failed, part,
                                         [&](int number, const CardRecord& r) { visit(part, number, r); });
            if (whole && finished) finished(part);
        } catch (...) {
            failures[std::size_t(part)] = std::current_exception();
            int was = failed.load();
            while (part < was && !failed.compare_exchange_weak(was, part)) {
            }
        }
    });
    for (const std::exception_ptr& e : failures)
        if (e) std::rethrow_exception(e);
}

void setScanChunkHook(std::function<void()> hook) { g_scanChunkHook = std::move(hook); }

void setScanThreads(int threads, qint64 fromBytes)
{
    g_scanThreads = threads;
    g_parallelFrom = fromBytes;
}
