#include "FullDisk.h"
#include "TestSupport.h"
#include "common/wholefile.h"
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

using WholeFileTest = ProgramFixture;

namespace {
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
}

// A write that fits in the buffer fails only when it is flushed: still a failure, and the old
// file stays whole, whether it is written whole or through the device.
TEST_F(WholeFileTest, FullDiskIsAFailureAndKeepsTheOldFile)
{
    FullDisk disk(folder());
    writeFile("dati.txt", "contenuto di prima");
    disk.fill();
    const QStringList before = entries(folder());

    EXPECT_FALSE(WriteWholeFile(filePath("dati.txt"), "nuovo contenuto"));
    {
        WholeFile f(filePath("dati.txt"));
        ASSERT_TRUE(f.open());
        EXPECT_EQ(f.device()->write("nuovo"), 5);  // buffered: nothing reached the disk yet
        EXPECT_FALSE(f.commit());
    }
    EXPECT_EQ(readFile("dati.txt"), QByteArray("contenuto di prima"));
    EXPECT_EQ(entries(folder()), before);
}

TEST_F(WholeFileTest, ReplacesTheFileAndLeavesNothingElse)
{
    writeFile("dati.txt", "contenuto di prima, più lungo del nuovo");
    EXPECT_TRUE(WriteWholeFile(filePath("dati.txt"), "nuovo"));
    EXPECT_EQ(readFile("dati.txt"), QByteArray("nuovo"));
    EXPECT_EQ(entries(folder()), QStringList{"dati.txt"});
}

// A folder that refuses new files: an existing file is written in place, unless that is refused;
// a missing one fails. Root creates files anywhere, so the test then writes as an ordinary user.
TEST_F(WholeFileTest, FolderThatRefusesNewFilesWritesInPlace)
{
    writeFile("dati.txt", "contenuto di prima");
    const QByteArray dir = QFile::encodeName(folder());
    const QByteArray file = QFile::encodeName(filePath("dati.txt"));
    ASSERT_EQ(::chmod(file.constData(), 0666), 0);
    ASSERT_EQ(::chmod(dir.constData(), 0555), 0);
    const uid_t uid = ::geteuid();
    if (uid == 0 && ::seteuid(65534) != 0) GTEST_SKIP() << "cannot act as an ordinary user";
    const bool refused = WriteWholeFile(filePath("dati.txt"), "mai", WholeFile::InPlace::Refused);
    const QByteArray afterRefused = readFile("dati.txt");
    const bool written = WriteWholeFile(filePath("dati.txt"), "nuovo");
    const bool created = WriteWholeFile(filePath("altro.txt"), "nuovo");
    if (uid == 0) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    ::chmod(dir.constData(), 0700);

    EXPECT_FALSE(refused);
    EXPECT_EQ(afterRefused, QByteArray("contenuto di prima"));
    EXPECT_TRUE(written);
    EXPECT_EQ(readFile("dati.txt"), QByteArray("nuovo"));
    EXPECT_FALSE(created);
    EXPECT_EQ(entries(folder()), QStringList{"dati.txt"});
}

// Leaving without commit discards what was written.
TEST_F(WholeFileTest, NoCommitNoChange)
{
    writeFile("dati.txt", "contenuto di prima");
    {
        WholeFile f(filePath("dati.txt"));
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.write("nuovo"));
    }
    EXPECT_EQ(readFile("dati.txt"), QByteArray("contenuto di prima"));
    EXPECT_EQ(entries(folder()), QStringList{"dati.txt"});
}
