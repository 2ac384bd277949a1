#pragma once
#include "common/record.h"
#include <QString>
#include <functional>
#include <memory>
#include <vector>
#include "common/errors.h"

class QFile;

// Any failure to open, create, position, read or write an archive.
class ArchiveError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// The message every window shows for an ArchiveError (the box type is the window's).
extern const QString kAccessError;

// A card archive: fixed-size records, no header. Record numbers are 1-based, like the card
// position. Every operation opens the file (creating it empty when it does not exist), works
// and closes it; an existing file that cannot be opened for reading and writing is an
// ArchiveError and is never replaced.
class CardArchive {
public:
    // The archive fileName in the program folder.
    CardArchive(const QString& fileName, const RecordLayout& layout);
    // The archive at a full path (the yearly deadline archives are named by their window). An
    // empty or relative path is an ArchiveError: it must never create a file in the working
    // folder.
    static CardArchive atPath(const QString& path, const RecordLayout& layout);

    QString path() const { return m_path; }
    const RecordLayout& layout() const { return *m_layout; }

    // The archive opened for one operation that takes several steps; closed when destroyed.
    class Handle {
    public:
        explicit Handle(const CardArchive& archive);
        ~Handle();
        Handle(Handle&&) noexcept;
        Handle& operator=(Handle&&) noexcept;

        int count() const;                           // whole records; a partial tail is ignored
        CardRecord read(int number) const;           // 1..count()
        // The writes take an exclusive lock on the archive, held until the handle closes, so
        // two copies of the program never append at the same place. Readers take no lock.
        void write(int number, const CardRecord& r); // overwrite in place, 1..count()
        int append(const CardRecord& r);             // returns the new record's number
        // Waits until what was written is on the disk (with the folder's entry for a file that
        // got its first record); a failure is an ArchiveError.
        void sync();
        void close();                                // nothing else may follow

    private:
        void lock();
        std::unique_ptr<QFile> m_file;
        const RecordLayout* m_layout;
        bool m_locked = false;
        bool m_firstRecord = false;  // an append wrote record 1
    };
    Handle open() const { return Handle(*this); }

    void touch() const;                          // open-or-create, then close
    int count() const;
    CardRecord read(int number) const;
    void write(int number, const CardRecord& r);
    int append(const CardRecord& r);
    // Every whole record in file order, read in large chunks. The record handed to visit is
    // reused for the next one: copy it to keep it. A file that shrinks meanwhile is an
    // ArchiveError; records appended meanwhile are not visited.
    void scan(const std::function<void(int number, const CardRecord&)>& visit) const;
    // How many parts scanParts() should cut this archive into now: one for a small archive, else
    // one per processor the program may run on.
    int parts() const;
    // The records counted now cut into parts consecutive parts (part 0 holds the first ones; a
    // part may be empty), each read in chunks by a thread of its own (the calling thread when
    // there is one part). visit(part, number, record) is called from the part's thread, in file
    // order within the part: it may only read what is shared and write to what belongs to its
    // part; finished(part), when given, is called from there once the part's last record was
    // visited. Throws ArchiveError as scan does, or an exception visit throws: the parts after
    // the one that failed end, those before it are read to their end.
    void scanParts(int parts, const std::function<void(int part, int number, const CardRecord&)>& visit,
                   const std::function<void(int part)>& finished = {}) const;

private:
    struct FullPath {};
    CardArchive(FullPath, const QString& path, const RecordLayout& layout);
    QString m_path;
    const RecordLayout* m_layout;
};

// One archive as every window names it: its record layout and its file, a fixed name in the
// program folder or a full path computed at each use (a yearly deadline archive).
class ArchiveDescription {
public:
    ArchiveDescription(QString fileName, const RecordLayout& layout);
    ArchiveDescription(std::function<QString()> fullPath, const RecordLayout& layout);

    const RecordLayout& layout() const { return *m_layout; }
    // The file name in the program folder; empty for a computed path.
    QString fileName() const { return m_fileName; }
    // The archive as it stands now (a computed path that is empty or relative throws ArchiveError).
    CardArchive archive() const;

private:
    QString m_fileName;
    std::function<QString()> m_fullPath;
    const RecordLayout* m_layout;
};

const ArchiveDescription& SupplierArchive();  // "Fornitori.pro"
const ArchiveDescription& ArticleArchive();   // "Magazzino.pro"
const ArchiveDescription& VehicleArchive();   // "Flotta_Automezzi.pro"
const ArchiveDescription& CustomerArchive();  // "Clienti.pro"
// A yearly deadline archive: programFolder() + year + ".sca".
QString DeadlineArchivePath(const QString& year);
// The deadline archive at the full path that path() gives at each use (the card's lblFile).
ArchiveDescription DeadlineArchive(std::function<QString()> path);

// Every record of the archive, examined by several threads at once: visit(part, number, record)
// fills Part objects (copies of blank), one per part of the archive (see CardArchive::scanParts);
// then join(part) is called here for each of them in file order (it may move the part away). On a
// failure join is called for the parts before the first one that failed (read whole) and for
// that one, and the failure is rethrown: what was found before it is kept, as with a scan in one
// go.
template <class Part, class Visit, class Join>
void ScanInParts(const CardArchive& archive, const Part& blank, Visit&& visit, Join&& join)
{
    // Each part on cache lines of its own, so threads filling neighbouring parts do not slow
    // each other down.
    struct alignas(128) Shelf {
        Part part;
        bool whole = false;
    };
    const int count = archive.parts();
    std::vector<Shelf> shelf(std::size_t(count), Shelf{blank});
    const auto joinRead = [&] {
        for (Shelf& each : shelf) {
            join(each.part);
            if (!each.whole) break;
        }
    };
    try {
        archive.scanParts(
            count, [&](int part, int number, const CardRecord& r) { visit(shelf[std::size_t(part)].part, number, r); },
            [&](int part) { shelf[std::size_t(part)].whole = true; });
    } catch (...) {
        joinRead();
        throw;
    }
    joinRead();
}

// For tests: called between two chunks of every scan, from the thread reading them (nullptr for
// none).
void setScanChunkHook(std::function<void()> hook);
// The archive size from which a scan in parts uses more than one thread.
inline constexpr qint64 kParallelScanFromBytes = qint64(8) << 20;
// For tests and benchmarks: the number of threads a large scan uses (0: as many as the processors
// this program may run on, the default) and the archive size from which it uses more than one.
void setScanThreads(int threads, qint64 fromBytes = kParallelScanFromBytes);
