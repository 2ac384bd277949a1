/*
 * Tests the store that keeps the access password as key Valore in section [Accesso] of
 * unins000.dll, in the fixture's folder. read returns an empty string when the file, the section
 * or the key is missing. write replaces only that value and keeps every other line byte for byte.
 * Both read and write throw IniFileError when the name is taken by a directory. createIfMissing
 * writes a first store only when no file is there.
 */
#include "TestSupport.h"
#include "common/ini.h"
#include "shell/Crypt.h"
#include "shell/PasswordStore.h"
#include <QDir>

using PasswordStoreTest = ProgramFixture;

TEST_F(PasswordStoreTest, MissingFileSectionOrKeyReadsEmpty)
{
    EXPECT_EQ(PasswordStore::read(), QString());
    writeFile("unins000.dll", "[Altro]\r\nValore=AB\r\n");
    EXPECT_EQ(PasswordStore::read(), QString());
    writeFile("unins000.dll", "[Accesso]\r\nAltro=AB\r\n");
    EXPECT_EQ(PasswordStore::read(), QString());
    writeFile("unins000.dll", "[Accesso]\r\nValore=E2F9\r\n");
    EXPECT_EQ(PasswordStore::read(), QStringLiteral("E2F9"));
}

TEST_F(PasswordStoreTest, WritingKeepsTheRestOfTheFileAndLeavesNoTemporaryFile)
{
    const QByteArray before = "; installazione\r\n[Setup]\r\nLingua=IT\r\n\r\n[Accesso]\r\nValore=E2\r\nTentativi=3\r\n";
    writeFile("unins000.dll", before);
    PasswordStore::write(QStringLiteral("ED3C01E807"));
    QByteArray expected = before;
    expected.replace("Valore=E2\r\n", "Valore=ED3C01E807\r\n");
    EXPECT_EQ(readFile("unins000.dll"), expected);
    // Listing hidden files as well catches any temporary or backup file that the write might leave
    // next to the store.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"unins000.dll"});
}

TEST_F(PasswordStoreTest, AStoreThatCannotBeReadIsAnError)
{
    QDir(folder()).mkdir(QStringLiteral("unins000.dll"));
    EXPECT_THROW(PasswordStore::read(), IniFileError);
    EXPECT_THROW(PasswordStore::write(QStringLiteral("AB")), IniFileError);
}

TEST_F(PasswordStoreTest, SetUpCreatesTheFirstAccessStoreOnlyWhenMissing)
{
    EXPECT_TRUE(PasswordStore::createIfMissing(folder()));
    EXPECT_EQ(readFile("unins000.dll"), QByteArray("[Accesso]\r\nValore=E4DAB2BE1E4CC6849753EBB18C7B\r\n"));
    // The first store's value must decrypt through TCrypt::Desencripta to the known starting
    // password.
    EXPECT_EQ(TCrypt::Desencripta(PasswordStore::read()), QStringLiteral("GIRASOLEBIANCO"));

    const QByteArray own = "[Accesso]\r\nValore=ED3C01E807\r\n";
    writeFile("unins000.dll", own);
    // When a store already exists, createIfMissing returns false and leaves its bytes exactly as
    // they were.
    EXPECT_FALSE(PasswordStore::createIfMissing(folder()));
    EXPECT_EQ(readFile("unins000.dll"), own);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"unins000.dll"});
}
