/*
 * Tests XlsBytes and WriteXls, which turn a sheet name, column titles with widths, a row count and
 * a cell callback into a one-line HTML table that a spreadsheet opens as a worksheet. Each
 * expected file is built from the same fragments (Head, the header row, one D per cell, kTail), so
 * every test spells out only the part it checks: escaping of "&", "<" and ">", trimming of cells,
 * Windows-1252 output with "?" for characters it lacks, row order across threads, and a target
 * file that is replaced only on success. A cell callback may return text as QStringView or bytes
 * already in Windows-1252 as QByteArrayView, and both must give the same output.
 */
#include "common/xls.h"
#include "common/cp1252.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The fixed start of every file, up to the table, for the given worksheet.
QByteArray Head(const QByteArray& worksheet)
{
    // The worksheet name is spliced in as given, so callers pass it already encoded and escaped,
    // as MarkupCharactersAreWrittenAsText passes its expected written form. Every cell carries the
    // txt class, and SpreadsheetKeepsNumberLikeTextsAsTyped checks what a spreadsheet makes of
    // that.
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
           "<style>.txt { mso-number-format:\"\\@\"; }</style>"
           "</head>" "<body>" "<table x:str>";
}
// One bold, left-aligned header cell; the width goes in unquoted as given, so H("250", t) yields
// width=250 followed by ">".
QByteArray H(const QByteArray& width, const QByteArray& title)
{
    return "<td class=\"txt\" style=\"text-align: left; font-weight: bold;\" width=" + width + ">" + title + "</td>";
}
// One data cell: the same txt class as a header cell, without width or bold.
QByteArray D(const QByteArray& text) { return "<td class=\"txt\" style=\"text-align: left;\">" + text + "</td>"; }
// Closes table, body and html with no line break, since the output must be a single line.
const QByteArray kTail = "</table>" "</body>" "</html>";

// The first title has a letter outside ASCII, so kHeader shows it as its single Windows-1252 byte.
const std::vector<XlsColumn> kColumns{{QString::fromUtf8("Città"), 250}, {QStringLiteral("Note"), 300}};
const QByteArray kHeader = "<tr>" + H("250", "Citt\xE0") + H("300", "Note") + "</tr>";

// Row 0 checks trimming of spaces and a tab, escaping of markup and quotes left as they are. Row 1
// has a blank that trims to an empty cell, then "€", which Windows-1252 has, beside "ā" and an
// emoji, which it lacks.
const std::vector<std::vector<QString>> kCells{
    {QString::fromUtf8("  Forlì FC \t"), QStringLiteral("<b>urgente</b> & \"subito\"")},
    {QStringLiteral(" "), QString::fromUtf8("€ 10 ā ok 😀")},
};
// The views point into the static kCells strings, so each stays valid for as long as XlsBytes
// reads it.
XlsCell Cells()
{
    return [](int r, int c) -> QStringView { return kCells[std::size_t(r)][std::size_t(c)]; };
}
}  // namespace

TEST(Xls, PiecesInOrderOnOneLineInWindows1252)
{
    // The emoji is two UTF-16 units yet becomes one "?", like "ā": unmappable characters are
    // replaced per character, not per unit.
    const QByteArray expected = Head("Riepilogo Fornitori") + kHeader +
                                "<tr>" + D("Forl\xEC FC") + D("&lt;b&gt;urgente&lt;/b&gt; &amp; \"subito\"") + "</tr>" +
                                "<tr>" + D("") + D("\x80 10 ? ok ?") + "</tr>" + kTail;
    const QByteArray got = XlsBytes(QStringLiteral("Riepilogo Fornitori"), kColumns, 2, Cells());
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(got.contains('\n'));
    EXPECT_FALSE(got.contains('\r'));
}

// Column 0 returns stored bytes. Their high bytes come out unchanged, not encoded a second time,
// while the tab, the "\r" and the spaces around them are trimmed and the markup is escaped. The
// second stored value, all blanks, becomes an empty cell.
TEST(Xls, EncodedCellsTrimmedAndNotEncodedAgain)
{
    // Cells already in Windows-1252 beside cells of text, as an export grid mixes them.
    const QByteArray stored[2] = {QByteArray(" \tForl\xEC\x80\x81 <i>x</i>\r "), QByteArray("  ")};
    const XlsCell cells = [&](int r, int c) -> XlsText {
        if (c == 0) return QByteArrayView(stored[r]);
        return QStringView(kCells[std::size_t(r)][1]);
    };
    const QByteArray expected = Head("Foglio") + kHeader +
                                "<tr>" + D("Forl\xEC\x80\x81 &lt;i&gt;x&lt;/i&gt;") +
                                D("&lt;b&gt;urgente&lt;/b&gt; &amp; \"subito\"") + "</tr>" +
                                "<tr>" + D("") + D("\x80 10 ? ok ?") + "</tr>" + kTail;
    EXPECT_EQ(XlsBytes(QStringLiteral("Foglio"), kColumns, 2, cells), expected);
}

// Cells, titles and the sheet name are text, never markup: "&", "<" and ">" become entities
// wherever they stand (the stored bytes are looked at eight at a time), nothing else changes.
TEST(Xls, MarkupCharactersAreWrittenAsText)
{
    // Each case pairs a typed UTF-8 text with the exact bytes it must become as sheet name, header
    // title and cell.
    const struct {
        const char* typed;  // UTF-8
        QByteArray written;
    } cases[] = {
        {"Cliente dal 2015 & socio <VIP>", "Cliente dal 2015 &amp; socio &lt;VIP&gt;"},
        {"<<urgente>>", "&lt;&lt;urgente&gt;&gt;"},
        {"&euro 5 &lt;10", "&amp;euro 5 &amp;lt;10"},
        {"nota</td></tr></table><table><tr><td>", "nota&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;"},
        {"Fattura \"42\" dell'anno", "Fattura \"42\" dell'anno"},
        {"03051030", "03051030"},
        {" & ", "&amp;"},
        {"1234567&", "1234567&amp;"},
        {"12345678>", "12345678&gt;"},
        {"abcdefg<hijklmno>pqrstuvw&", "abcdefg&lt;hijklmno&gt;pqrstuvw&amp;"},
        {"=;:?/%#+\\", "=;:?/%#+\\"},
        {"Forl\xC3\xAC \xE2\x82\xAC 5 > 4", "Forl\xEC \x80 5 &gt; 4"},
    };
    // Cases with "&" as the eighth byte, ">" as the ninth, and markup at the ends of eight-byte
    // runs check escaping at the edges of the eight-at-a-time scan. Typed entities such as "&lt;"
    // are escaped again, and " & " is trimmed to a bare "&amp;".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        const std::vector<XlsColumn> columns{{typed, 100}};
        // The same written form appears three times: as the worksheet name, as the header title of
        // width 100, and as the only cell.
        const QByteArray expected = Head(c.written) + "<tr>" + H("100", c.written) + "</tr><tr>" + D(c.written) +
                                    "</tr>" + kTail;
        EXPECT_EQ(XlsBytes(typed, columns, 1, [&](int, int) -> XlsText { return QStringView(typed); }), expected);
        // The same text as the archive stores it.
        const QByteArray cp1252 = ToCp1252(typed);
        EXPECT_EQ(XlsBytes(typed, columns, 1, [&](int, int) -> XlsText { return QByteArrayView(cp1252); }), expected);
    }
}

// With zero rows, the header row sits directly before kTail.
TEST(Xls, NoRowsGivesHeaderOnly)
{
    EXPECT_EQ(XlsBytes(QStringLiteral("Foglio"), kColumns, 0, Cells()), Head("Foglio") + kHeader + kTail);
}

// The old file is far longer than the new one, so any leftover tail would make readAll differ from
// XlsBytes. The folder listing then proves that no side file is left.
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

// A large file's rows are built by several threads: the file is the same as row after row.
TEST(Xls, ManyRowsStayInOrder)
{
    // Ten thousand rows, enough for the rows to be built on several threads, as the comment above
    // says.
    const int rows = 10000;
    QByteArray expected = Head("Foglio") + kHeader;
    for (int r = 0; r < rows; ++r)
        expected += "<tr>" + D(QByteArray::number(r) + "a") + D(QByteArray::number(r) + "b") + "</tr>";
    expected += kTail;
    // thread_local gives each thread its own QString, so one thread's next call cannot overwrite a
    // view that another thread is still reading.
    const XlsCell cells = [](int r, int c) -> XlsText {
        // Each thread keeps its own text, valid until its next call.
        thread_local QString text;
        text = QString::number(r) + QLatin1Char(c == 0 ? 'a' : 'b');
        return QStringView(text);
    };
    EXPECT_EQ(XlsBytes(QStringLiteral("Foglio"), kColumns, rows, cells), expected);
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
    // A directory at the target path makes WriteXls throw XlsError, and the directory is left
    // standing.
    EXPECT_THROW(WriteXls(folderPath, QStringLiteral("Foglio"), kColumns, 2, Cells()), XlsError);
    EXPECT_TRUE(QFileInfo(folderPath).isDir());
}

TEST(Xls, SpreadsheetKeepsNumberLikeTextsAsTyped)
{
    // What the desktop's spreadsheet program reads from a written export, taken as CSV.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";

    const std::vector<XlsColumn> columns{{QStringLiteral("CAP"), 100}, {QStringLiteral("Partita IVA"), 100},
                                         {QStringLiteral("Telefono"), 100}, {QStringLiteral("Costo"), 100},
                                         {QStringLiteral("Data"), 100}, {QStringLiteral("Codice"), 100},
                                         {QStringLiteral("Comune"), 100}};
    const std::vector<QString> row{QStringLiteral("00184"), QStringLiteral("01234567890"),
                                   QStringLiteral("0612345678"), QStringLiteral("1234,50"),
                                   QStringLiteral("05/03/2024"), QStringLiteral("1E5"), QString::fromUtf8("Forlì")};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Prova.xls"));
    WriteXls(path, QStringLiteral("Foglio"), columns, 1, [&](int, int c) -> QStringView { return row[std::size_t(c)]; });

    QProcess lo;
    // The profile is a fresh folder inside the temporary directory, so the conversion runs apart
    // from any profile of the user.
    lo.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath("profilo")).toString(),
                       QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                       QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"), dir.path(),
                       path});
    // Waits up to one hundred seconds for the conversion to finish.
    ASSERT_TRUE(lo.waitForFinished(100000)) << "LibreOffice did not finish";
    QFile csv(dir.filePath(QStringLiteral("Prova.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << lo.readAllStandardError().constData();
    // Lines are split on "\n" and trimmed afterwards, so a "\r" at the end of a line does not
    // matter.
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("CAP,Partita IVA,Telefono,Costo,Data,Codice,Comune"));
    // Leading zeros in "00184" and "01234567890", "1E5" and the date all stay as typed. "1234,50"
    // is quoted only because it contains the comma that separates fields.
    EXPECT_EQ(lines[1].trimmed(), QString::fromUtf8("00184,01234567890,0612345678,\"1234,50\",05/03/2024,1E5,Forlì"));
}
