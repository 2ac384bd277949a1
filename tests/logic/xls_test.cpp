#include "common/xls.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The fixed start of every file, up to the table, for the given worksheet.
QByteArray Head(const QByteArray& worksheet)
{
    return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
           "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
           "xmlns=\"http://www.w3.org/TR/REC-html40\">"
           "<head>"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<!--[if gte mso 9]><xml>"
           "<x:ExcelWorkbook>" "<x:ExcelWorksheets>" "<x:ExcelWorksheet>"
           "<x:Name>" + worksheet + "</x:Name>"
           "<x:WorksheetOptions>" "<x:Selected/>" "<x:Panes>" "<x:Pane>" "<x:Number>1</x:Number>"
           "<x:ActiveRow>3</x:ActiveRow>" "</x:Pane>" "</x:Panes>"
           "<x:ProtectContents>False</x:ProtectContents>" "<x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios>"
           "</x:WorksheetOptions>" "</x:ExcelWorksheet>" "</x:ExcelWorksheets>" "</x:ExcelWorkbook>"
           "</xml><![endif]-->"
           "</head>" "<body>" "<table x:str>";
}
QByteArray H(const QByteArray& width, const QByteArray& title)
{
    return "<td style=\"text-align: left; font-weight: bold;\" width=" + width + ">" + title + "</td>";
}
QByteArray D(const QByteArray& text) { return "<td style=\"text-align: left;\">" + text + "</td>"; }
const QByteArray kTail = "</table>" "</body>" "</html>";

const std::vector<XlsColumn> kColumns{{QString::fromUtf8("Città"), 250}, {QStringLiteral("Note"), 300}};
const QByteArray kHeader = "<tr>" + H("250", "Citt\xE0") + H("300", "Note") + "</tr>";

const std::vector<std::vector<QString>> kCells{
    {QString::fromUtf8("  Forlì FC \t"), QStringLiteral("<b>urgente</b> & \"subito\"")},
    {QStringLiteral(" "), QString::fromUtf8("€ 10 ā ok 😀")},
};
XlsCell Cells()
{
    return [](int r, int c) -> QStringView { return kCells[std::size_t(r)][std::size_t(c)]; };
}
}  // namespace

TEST(Xls, PiecesInOrderOnOneLineInWindows1252)
{
    const QByteArray expected = Head("Riepilogo Fornitori") + kHeader +
                                "<tr>" + D("Forl\xEC FC") + D("<b>urgente</b> & \"subito\"") + "</tr>" +
                                "<tr>" + D("") + D("\x80 10 ? ok ?") + "</tr>" + kTail;
    const QByteArray got = XlsBytes(QStringLiteral("Riepilogo Fornitori"), kColumns, 2, Cells());
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(got.contains('\n'));
    EXPECT_FALSE(got.contains('\r'));
}

TEST(Xls, EncodedCellsTrimmedAndWrittenAsTheyAre)
{
    // Cells already in Windows-1252 beside cells of text, as an export grid mixes them.
    const QByteArray stored[2] = {QByteArray(" \tForl\xEC\x80\x81 <i>x</i>\r "), QByteArray("  ")};
    const XlsCell cells = [&](int r, int c) -> XlsText {
        if (c == 0) return QByteArrayView(stored[r]);
        return QStringView(kCells[std::size_t(r)][1]);
    };
    const QByteArray expected = Head("Foglio") + kHeader +
                                "<tr>" + D("Forl\xEC\x80\x81 <i>x</i>") + D("<b>urgente</b> & \"subito\"") + "</tr>" +
                                "<tr>" + D("") + D("\x80 10 ? ok ?") + "</tr>" + kTail;
    EXPECT_EQ(XlsBytes(QStringLiteral("Foglio"), kColumns, 2, cells), expected);
}

TEST(Xls, NoRowsGivesHeaderOnly)
{
    EXPECT_EQ(XlsBytes(QStringLiteral("Foglio"), kColumns, 0, Cells()), Head("Foglio") + kHeader + kTail);
}

TEST(Xls, WriteReplacesTheFileAndLeavesNothingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Fornitori.xls"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));  // longer than the new file
    }
    WriteXls(path, QStringLiteral("Foglio"), kColumns, 2, Cells());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), XlsBytes(QStringLiteral("Foglio"), kColumns, 2, Cells()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Fornitori.xls"});
}

TEST(Xls, FailureLeavesTheOldFileWholeAndNoTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Fornitori.xls"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old file");
    }
    // A cell that cannot be read halfway through the rows.
    const XlsCell failing = [](int r, int) -> QStringView {
        if (r == 15000) throw std::runtime_error("cell");
        return u"abcdefghijklmnopqrstuvwxyz";
    };
    EXPECT_THROW(WriteXls(path, QStringLiteral("Foglio"), kColumns, 20000, failing), std::runtime_error);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old file"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Fornitori.xls"});

    // A folder where the file should be.
    const QString folderPath = dir.filePath(QStringLiteral("Cartella.xls"));
    ASSERT_TRUE(QDir().mkdir(folderPath));
    EXPECT_THROW(WriteXls(folderPath, QStringLiteral("Foglio"), kColumns, 2, Cells()), XlsError);
    EXPECT_TRUE(QFileInfo(folderPath).isDir());
}
