#include "FullDisk.h"
#include "NoNewFiles.h"
#include "TestSupport.h"
#include "common/wholefile.h"
#include <QDir>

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

// A folder that refuses new files: an existing file that takes writes is still never written in
// place, and a missing one is not created.
TEST_F(WholeFileTest, FolderThatRefusesNewFilesRefusesTheWrite)
{
    writeFile("dati.txt", "contenuto di prima");
    bool written = true, openedForWriting = true, created = true;
    {
        NoNewFiles folderLock(folder());
        if (!folderLock.ok()) GTEST_SKIP() << "this system lets the process create files in any folder";
        written = WriteWholeFile(filePath("dati.txt"), "nuovo");
        WholeFile f(filePath("dati.txt"));
        openedForWriting = f.open();
        created = WriteWholeFile(filePath("altro.txt"), "nuovo");
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(openedForWriting);
    EXPECT_FALSE(created);
    EXPECT_EQ(readFile("dati.txt"), QByteArray("contenuto di prima"));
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
