/*
 * Tests of the supplier card archive, a file in the program folder made of records kSize bytes
 * long and numbered from 1. Each test sets up the file on disk with the fixture's writeFile, works
 * through a fresh CardArchive, then checks the raw bytes with readFile or reads them back through
 * the archive. The covered cases are creation on first use, in-place writes, appends, trailing
 * partial records, out-of-range numbers, and two processes appending at once. It also covers scans
 * read in chunks or split into parallel parts, a file that changes mid-scan, and folders or files
 * that refuse writes. The scan chunk hook is process-wide state, so each test that sets it clears
 * it before leaving.
 */
#include "TestSupport.h"
#include "ScanInParts.h"
#include "Unwritable.h"
#include "common/archive.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <numeric>
#include <set>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// Byte length of one record as these tests lay records out: record k starts at byte (k-1)*kSize,
// so record 3 spans bytes 7286 to 10928.
constexpr int kSize = 3643;

// A supplier record whose company name is name.
CardRecord card(const QString& name)
{
    CardRecord r(FornitoreLayout());
    r.setValue(QStringLiteral("Ditta"), name);
    return r;
}

// n records whose every byte is the record's number (so any stray write shows).
QByteArray filledRecords(int n)
{
    QByteArray b;
    // Record k is filled with byte k, so with five records each has its own fill and any write
    // outside its own record changes a neighbour's bytes.
    for (int k = 1; k <= n; ++k) b += QByteArray(kSize, char(k));
    return b;
}

class Archive : public ProgramFixture {
protected:
    // A new object for each call: every operation in a test goes through a fresh CardArchive over
    // the same file.
    CardArchive archive() const { return CardArchive(QStringLiteral("Fornitori.pro"), FornitoreLayout()); }
    bool exists() const { return QFileInfo::exists(filePath(QStringLiteral("Fornitori.pro"))); }
    QByteArray onDisk() const { return readFile(QStringLiteral("Fornitori.pro")); }
};
}

TEST_F(Archive, LivesInTheProgramFolderAndIsCreatedEmptyByTheFirstOperation)
{
    EXPECT_EQ(archive().path(), folder() + "Fornitori.pro");
    ASSERT_FALSE(exists());
    // count() on a missing file creates it: exists() is false before this line and true after, and
    // the file holds no bytes.
    EXPECT_EQ(archive().count(), 0);
    EXPECT_TRUE(exists());
    EXPECT_EQ(onDisk().size(), 0);
}

TEST_F(Archive, SaveOfCard3Of5RewritesOnlyItsBytes)
{
    const QByteArray before = filledRecords(5);
    writeFile(QStringLiteral("Fornitori.pro"), before);
    const CardRecord r = card(QStringLiteral("Terza"));
    // Writing record 3 may touch only bytes 2*kSize to 3*kSize; the checks below compare the file
    // on each side of those two offsets.
    archive().write(3, r);
    const QByteArray after = onDisk();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.left(2 * kSize), before.left(2 * kSize));
    EXPECT_EQ(after.mid(2 * kSize, kSize), r.bytes());
    EXPECT_EQ(after.mid(3 * kSize), before.mid(3 * kSize));
    EXPECT_EQ(archive().read(3).value(0), QStringLiteral("Terza"));
}

TEST_F(Archive, AppendIntoEmptyAndNonEmptyArchive)
{
    // append returns the new record's number: 1 for an archive with no file yet, 4 after the three
    // records written below.
    EXPECT_EQ(archive().append(card(QStringLiteral("Prima"))), 1);
    EXPECT_EQ(onDisk(), card(QStringLiteral("Prima")).bytes());

    const QByteArray three = filledRecords(3);
    writeFile(QStringLiteral("Fornitori.pro"), three);
    EXPECT_EQ(archive().append(card(QStringLiteral("Quarta"))), 4);
    const QByteArray after = onDisk();
    ASSERT_EQ(after.size(), 4 * kSize);
    EXPECT_EQ(after.left(3 * kSize), three);
    EXPECT_EQ(after.mid(3 * kSize), card(QStringLiteral("Quarta")).bytes());
}

TEST_F(Archive, TrailingPartialRecordIsIgnored)
{
    // 2*3643 + 100 = 7386 bytes, which holds two whole records; the 100-byte tail is neither
    // counted nor visited.
    writeFile(QStringLiteral("Fornitori.pro"), filledRecords(2) + QByteArray(100, 'z'));
    EXPECT_EQ(archive().count(), 2);
    EXPECT_THROW(archive().read(3), ArchiveError);
    int visited = 0;
    archive().scan([&](int, const CardRecord&) { ++visited; });
    EXPECT_EQ(visited, 2);
    // A new record takes the place of the partial one, so records stay aligned.
    EXPECT_EQ(archive().append(card(QStringLiteral("Nuova"))), 3);
    // The file ends exactly at 3*kSize, so the partial tail was replaced rather than left in front
    // of the new record.
    EXPECT_EQ(onDisk().size(), 3 * kSize);
    EXPECT_EQ(archive().read(3).value(0), QStringLiteral("Nuova"));
}

TEST_F(Archive, ReadAndWriteOutsideTheArchiveAreRefused)
{
    writeFile(QStringLiteral("Fornitori.pro"), filledRecords(2));
    // -1 and 0 lie below the first number and 3 past the last of two; the file must be byte for
    // byte unchanged afterwards.
    for (int k : {-1, 0, 3}) {
        EXPECT_THROW(archive().read(k), ArchiveError) << k;
        EXPECT_THROW(archive().write(k, card(QStringLiteral("x"))), ArchiveError) << k;
    }
    EXPECT_EQ(onDisk(), filledRecords(2));
}

TEST_F(Archive, EmptyFileHasNoRecordsAndStaysEmpty)
{
    writeFile(QStringLiteral("Fornitori.pro"), QByteArray());
    EXPECT_EQ(archive().count(), 0);
    EXPECT_THROW(archive().read(1), ArchiveError);
    EXPECT_THROW(archive().write(1, card(QStringLiteral("x"))), ArchiveError);
    int visited = 0;
    archive().scan([&](int, const CardRecord&) { ++visited; });
    EXPECT_EQ(visited, 0);
    EXPECT_TRUE(exists());
    EXPECT_EQ(onDisk().size(), 0);
}

// Two copies of the program saving new cards at once: every card is in the archive once, at
// the number its save reported.
TEST_F(Archive, TwoProcessesAppendingAtOnceLoseNoCard)
{
    constexpr int kPerProcess = 400;
    // The file exists before the fork, so neither child has to create it.
    archive().touch();
    int go[2];
    // Both children block reading this pipe until the parent writes two bytes; each child takes
    // one byte, so a single write releases both.
    ASSERT_EQ(::pipe(go), 0);
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
        children[p] = ::fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            char c;
            if (::read(go[0], &c, 1) != 1) ::_exit(3);
            int code = 0;
            try {
                CardArchive a = archive();
                for (int i = 0; i < kPerProcess && code == 0; ++i) {
                    const QString name = QStringLiteral("%1-%2").arg(p).arg(i);
                    // Each child reads back the number its append reported. A different name there
                    // sets code 2, and an ArchiveError sets code 1.
                    if (a.read(a.append(card(name))).value(0) != name) code = 2;
                }
            } catch (const ArchiveError&) {
                code = 1;
            }
            ::_exit(code);
        }
    }
    ::close(go[0]);
    ASSERT_EQ(::write(go[1], "go", 2), 2);  // both start together
    ::close(go[1]);
    // Each child must exit normally with 0; the status is printed on failure.
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    std::set<QString> names;
    archive().scan([&](int, const CardRecord& r) { names.insert(r.value(0)); });
    // 800 records with 800 distinct names: no append took a slot another append had already
    // reported.
    EXPECT_EQ(archive().count(), 2 * kPerProcess);
    EXPECT_EQ(names.size(), size_t(2 * kPerProcess));
}

TEST_F(Archive, ScanVisitsEveryRecordInOrderAcrossReadChunks)
{
    // More records than one read chunk holds.
    const int n = 2500;
    QByteArray all;
    for (int k = 1; k <= n; ++k) all += card(QString::number(k)).bytes();
    writeFile(QStringLiteral("Fornitori.pro"), all);
    int expected = 1;
    // An ASSERT inside the visit returns from the lambda only. The test still fails, but the scan
    // goes on to later records.
    archive().scan([&](int number, const CardRecord& r) {
        ASSERT_EQ(number, expected);
        ASSERT_EQ(r.value(0), QString::number(expected));
        ++expected;
    });
    EXPECT_EQ(expected, n + 1);
}

// The file changes between two chunks of a scan: a shrunk file is the access error, a grown one
// gives the records that were there when the scan began.
TEST_F(Archive, FileThatChangesDuringAScan)
{
    const int n = 800;  // several read chunks
    QByteArray all;
    for (int k = 1; k <= n; ++k) all += card(QString::number(k)).bytes();
    // (n-1)*kSize + 7 leaves 799 whole records and 7 bytes, shorter than when the scan began.
    // Growing by two records must still give exactly the 800 records there at the start.
    const struct { const char* what; qint64 newSize; bool fails; } cases[] = {
        {"truncated to nothing", 0, true},
        {"cut inside a record", qint64(n - 1) * kSize + 7, true},
        {"grown by two records", qint64(n + 2) * kSize, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(QStringLiteral("Fornitori.pro"), all);
        bool changed = false;
        // Runs between chunks. changed makes the resize happen once, and only a resize that
        // succeeds sets it, which ASSERT_TRUE(changed) then requires.
        setScanChunkHook([&] {
            if (!changed) changed = QFile::resize(filePath(QStringLiteral("Fornitori.pro")), c.newSize);
        });
        int visited = 0;
        bool failed = false;
        try {
            archive().scan([&](int number, const CardRecord& r) {
                // Every card's name is its own number, so a misnumbered record or one read from a
                // shrunk file fails here.
                ASSERT_EQ(r.value(0), QString::number(number));
                ++visited;
            });
        } catch (const ArchiveError&) {
            failed = true;
        }
        // Cleared before the ASSERTs below, which could leave the loop with the hook still set.
        setScanChunkHook(nullptr);
        ASSERT_TRUE(changed);
        EXPECT_EQ(failed, c.fails);
        if (!c.fails) {
            EXPECT_EQ(visited, n);
        }
    }
}

// The same archive read in parts by several threads (forced here on a small file).
class ArchiveInParts : public Archive {
protected:
    // Clears the hook even when an ASSERT left a case early with it set.
    void TearDown() override
    {
        setScanChunkHook(nullptr);
        Archive::TearDown();
    }
    // Forces four parts even on small files (parts() is checked against 4 below). As a member it
    // holds for the whole test.
    ForcedScanParts m_parts{4};
    void writeCards(int n)
    {
        QByteArray all;
        for (int k = 1; k <= n; ++k) all += card(QString::number(k)).bytes();
        writeFile(QStringLiteral("Fornitori.pro"), all);
    }
    // The record numbers joined, in the order they were joined; what ScanInParts threw, if anything.
    std::vector<int> joined(const std::function<void(int)>& onVisit, bool& failed)
    {
        std::vector<int> numbers;
        failed = false;
        try {
            // Each part starts from an empty vector and collects the numbers it visits. The join
            // appends parts to numbers in the order it is called, so file order in numbers shows
            // parts were joined in order.
            ScanInParts(
                archive(), std::vector<int>(),
                [&](std::vector<int>& part, int number, const CardRecord& r) {
                    onVisit(number);
                    EXPECT_EQ(r.value(0), QString::number(number));
                    part.push_back(number);
                },
                [&](std::vector<int>& part) { numbers.insert(numbers.end(), part.begin(), part.end()); });
        } catch (const ArchiveError&) {
            failed = true;
        } catch (const std::runtime_error&) {
            failed = true;
        }
        return numbers;
    }
};

TEST_F(ArchiveInParts, EveryRecordOnceInFileOrder)
{
    // 0, 1 and 3 are fewer records than parts, and 2501 does not divide by 4.
    for (const int n : {0, 1, 3, 2501}) {
        SCOPED_TRACE(n);
        writeCards(n);
        EXPECT_EQ(archive().parts(), 4);
        bool failed = true;
        const std::vector<int> numbers = joined([](int) {}, failed);
        EXPECT_FALSE(failed);
        std::vector<int> expected(static_cast<std::size_t>(n));
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(numbers, expected);
    }
    // A small archive is read in one part unless told otherwise.
    setScanThreads(0);
    writeCards(3);
    EXPECT_EQ(archive().parts(), 1);
    setScanThreads(4, 0);
}

// A failure in any part (the file cut short, a visit that throws) ends the scan with it; what
// was joined is the start of the archive, in order, up to the failure, as in one go.
TEST_F(ArchiveInParts, FailureKeepsWhatCameBeforeIt)
{
    const int n = 2400;
    const struct { const char* what; bool cut; int throwAt; } cases[] = {
        {"file truncated to nothing", true, 0},
        {"visit failing in the third part", false, 1500},
        {"visit failing in the first part", false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeCards(n);
        // Atomic because the hook may run on several threads. exchange lets only the first caller
        // truncate the file.
        std::atomic<bool> cut{false};
        if (c.cut)
            setScanChunkHook([&] {
                if (!cut.exchange(true)) QFile::resize(filePath(QStringLiteral("Fornitori.pro")), 0);
            });
        bool failed = false;
        const std::vector<int> numbers = joined(
            [&](int number) {
                if (number == c.throwAt) throw std::runtime_error("visit");
            },
            failed);
        setScanChunkHook(nullptr);
        EXPECT_TRUE(failed);
        for (std::size_t i = 0; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], int(i) + 1);
        // A visit that throws at record t leaves exactly 1 to t-1, for example 1499 numbers for
        // 1500. For the cut file only the in-order prefix is checked, as its length depends on
        // where the cut fell.
        if (c.throwAt > 0) {
            EXPECT_EQ(numbers.size(), std::size_t(c.throwAt - 1));
        }
    }
}

// Failures in two parts: the one thrown is the earlier card's, as in one go, whichever thread
// failed first.
TEST_F(ArchiveInParts, TheEarliestFailureIsTheOneThrown)
{
    writeCards(2400);
    for (int run = 0; run < 20; ++run) {
        try {
            // Records 300 and 1801 lie in different parts and each throws. Over 20 runs the thread
            // timing varies, but only "earlier" may come out; "later" either escapes this catch or
            // fails the string check.
            archive().scanParts(archive().parts(), [](int, int number, const CardRecord&) {
                if (number == 300) throw std::runtime_error("earlier");
                if (number == 1801) throw ArchiveError("later");
            });
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            ASSERT_STREQ(e.what(), "earlier");
        }
    }
}

TEST_F(Archive, RecordsCopiedDuringAScanOutliveIt)
{
    writeFile(QStringLiteral("Fornitori.pro"), card("Uno").bytes() + card("Due").bytes());
    std::vector<CardRecord> kept;
    CardRecord assigned(FornitoreLayout());
    // kept and assigned are read after scan has returned, and changing a copy must not change the
    // file.
    archive().scan([&](int number, const CardRecord& r) {
        kept.push_back(r);
        if (number == 1) assigned = r;
    });
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].value(0), QStringLiteral("Uno"));
    EXPECT_EQ(kept[1].value(0), QStringLiteral("Due"));
    EXPECT_EQ(assigned.value(0), QStringLiteral("Uno"));
    kept[0].setValue(0, QStringLiteral("Cambiato"));
    EXPECT_EQ(kept[0].value(0), QStringLiteral("Cambiato"));
    EXPECT_EQ(archive().read(1).value(0), QStringLiteral("Uno"));
}

TEST_F(Archive, ArchiveNameThatIsAFolderIsAnErrorAndStaysAFolder)
{
    // A folder holding the archive's name: every operation throws and leaves it a folder.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Fornitori.pro")));
    EXPECT_THROW(archive().count(), ArchiveError);
    EXPECT_THROW(archive().append(card(QStringLiteral("x"))), ArchiveError);
    EXPECT_THROW(archive().scan([](int, const CardRecord&) {}), ArchiveError);
    EXPECT_TRUE(QFileInfo(filePath(QStringLiteral("Fornitori.pro"))).isDir());
}

TEST_F(Archive, ProgramFolderThatCannotHoldFilesIsAnError)
{
    // A program folder path that names a file: nothing can be created under it.
    writeFile(QStringLiteral("cartella"), QByteArray("x"));
    // atPath takes a whole path; here it leads through a regular file, so no file can be created
    // under it.
    const CardArchive a = CardArchive::atPath(filePath(QStringLiteral("cartella/Fornitori.pro")), FornitoreLayout());
    EXPECT_THROW(a.touch(), ArchiveError);
    EXPECT_EQ(readFile(QStringLiteral("cartella")), QByteArray("x"));
}

TEST_F(Archive, AFullPathIsRequiredAndNothingLandsInTheWorkingFolder)
{
    // A label that still holds its design text, or nothing at all.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(folder());
    for (const char* path : {"", "FilePath", "2024.sca", "sub/2024.sca"}) {
        EXPECT_THROW(CardArchive::atPath(QLatin1String(path), ScadenzaLayout()), ArchiveError) << path;
        // DeadlineArchive gets its path from the function at each archive() call, and refuses the
        // same relative or empty paths.
        EXPECT_THROW(DeadlineArchive([path] { return QLatin1String(path); }).archive(), ArchiveError) << path;
    }
    // Restored before the check, so a failing check does not leave the working folder changed.
    QDir::setCurrent(cwd);
    EXPECT_EQ(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    // The descriptions name the program folder's files at each use.
    EXPECT_EQ(SupplierArchive().archive().path(), filePath(QStringLiteral("Fornitori.pro")));
    EXPECT_EQ(CustomerArchive().archive().path(), filePath(QStringLiteral("Clienti.pro")));
    EXPECT_EQ(DeadlineArchive([] { return DeadlineArchivePath(QStringLiteral("2024")); }).archive().path(),
              filePath(QStringLiteral("2024.sca")));
    // The same layout object, compared by address.
    EXPECT_EQ(&VehicleArchive().layout(), &AutomezzoLayout());
}

TEST_F(Archive, ReadOnlyFolderIsAnErrorAndNothingIsCreated)
{
    Unwritable guard(folder());
    if (!guard.ok()) GTEST_SKIP() << "this system cannot make a folder refuse writes";
    EXPECT_THROW(archive().count(), ArchiveError);
    EXPECT_THROW(archive().append(card(QStringLiteral("x"))), ArchiveError);
    EXPECT_FALSE(exists());
}

TEST_F(Archive, ReadOnlyArchiveIsAnErrorAndIsNeverReplaced)
{
    const QByteArray before = filledRecords(3);
    writeFile(QStringLiteral("Fornitori.pro"), before);
    {
        Unwritable guard(filePath(QStringLiteral("Fornitori.pro")));
        if (!guard.ok()) GTEST_SKIP() << "this system cannot make a file refuse writes";
        EXPECT_THROW(archive().count(), ArchiveError);
        EXPECT_THROW(archive().read(1), ArchiveError);
        EXPECT_THROW(archive().write(2, card(QStringLiteral("x"))), ArchiveError);
        EXPECT_THROW(archive().append(card(QStringLiteral("x"))), ArchiveError);
        EXPECT_THROW(archive().scan([](int, const CardRecord&) {}), ArchiveError);
    }
    // None of the five refused calls changed the file's bytes.
    EXPECT_EQ(onDisk(), before);
}
