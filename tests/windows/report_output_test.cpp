/*
 * Tests for the supplier card sheet and the list summary as they reach paper: direct PDF export,
 * printing through a print dialog, and the print preview. Every test uses the fixture's recorded
 * `messages`, queued `answers` and `opened` list instead of real boxes and launches. The print
 * tests use `setModalHandler` to turn each dialog's printer to a PDF file. That file is then read
 * back with `PdfText`, `PdfInfo` and `PdfWordBoxMm` to check pages, paper size, text and where
 * each word lies.
 */
#include "FullDisk.h"
#include "PdfRead.h"
#include "TestSupport.h"
#include "common/report/Report.h"
#include "common/ui/Modal.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <sys/resource.h>

namespace {

// Compared exactly with the recorded message, so every line-end character must match as written.
const QString kDone = QString::fromUtf8(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
const QString kFailed = QString::fromUtf8(
    "Attenzione: il sistema non permette di esportare la scheda in PDF.\n\r\n\r"
    "Accertarsi che il file non sia già aperto.");

// The sheet's texts lie inside their cells on paper: title, row 24's value, footer.
void ExpectSheetGeometry(const QString& path)
{
    // Boxes in millimetres, each written as a 10 mm offset plus the cell's own position and size.
    const struct { const char* word; QRectF cell; } cases[] = {
        {"SCHEDA", QRectF(10 + 23, 10 + 3, 165, 9)},
        {"24", QRectF(10 + 60, 10 + 254, 128, 6)},
        {"Stampa", QRectF(10 + 3, 10 + 269, 185, 6)},
    };
    for (const auto& c : cases) {
        const QRectF box = PdfWordBoxMm(path, c.word);
        // A null box means the word was not found. The ASSERT returns from this helper only, so
        // the test goes on.
        ASSERT_FALSE(box.isNull()) << c.word;
        // Each cell is widened by half a millimetre on every side to absorb rounding in the
        // extracted word box. For example, the title cell accepts x from 32.5 to 198.5 and y from
        // 12.5 to 22.5.
        EXPECT_TRUE(c.cell.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
            << c.word << " at " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    }
}

// 24 numbered rows, so row 24 can be found by its value. The fifth row gets an accented label and
// a value padded with blanks, so non-ASCII text and spaces go through.
CardSheet Sheet(const QString& title = "SCHEDA ANAGRAFICA FORNITORE")
{
    CardSheet s;
    s.title = title;
    for (int i = 1; i <= 24; ++i)
        s.rows << qMakePair(QStringLiteral("Campo %1:").arg(i), QStringLiteral("Valore %1").arg(i));
    s.rows[4] = qMakePair(QString::fromUtf8("Città:"), QString::fromUtf8("  Forlì  "));
    return s;
}

class ReportOutput : public ProgramFixture {};

}  // namespace

TEST_F(ReportOutput, PdfHoldsTheSheetUncompressedWithStandardFontsAndItsDocumentInformation)
{
    // The single false answer declines the "open the file?" question, so `opened` must stay empty.
    answers = {false};
    ExportCardSheetPdf(Sheet(), "Fornitore.pdf");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, Msg::Kind::Confirmation);
    EXPECT_EQ(messages[0].text, kDone);
    EXPECT_TRUE(opened.isEmpty()) << "No opens nothing";

    const QByteArray pdf = readFile("Fornitore.pdf");
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    // These entries must appear literally in the file bytes: the document information and a
    // standard Helvetica font with WinAnsi encoding.
    for (const char* entry : {"/Title (Scheda informativa)", "/Subject (Scheda informativa)",
                              "/Author (Drellan)", "/Creator (Drellan)",
                              "/BaseFont /Helvetica", "/Encoding /WinAnsiEncoding"})
        EXPECT_TRUE(pdf.contains(entry)) << entry;
    // No embedded font file, no stream filter (so streams are stored uncompressed), no encryption
    // and no outlines.
    for (const char* absent : {"/FontFile", "/Filter", "/Encrypt", "/Outlines"})
        EXPECT_FALSE(pdf.contains(absent)) << absent;

    const QString text = PdfText(filePath("Fornitore.pdf"));
    EXPECT_TRUE(text.contains("SCHEDA ANAGRAFICA FORNITORE")) << qPrintable(text);
    EXPECT_TRUE(text.contains(QString::fromUtf8("Città:"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QString::fromUtf8("Forlì"))) << qPrintable(text);
    EXPECT_TRUE(text.contains("Stampa eseguita in data 05/03/2024 alle ore 10:20:30")) << qPrintable(text);
    ExpectSheetGeometry(filePath("Fornitore.pdf"));
    const QString info = PdfInfo(filePath("Fornitore.pdf"));
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n")));
    // 595 x 841-and-a-fraction points is A4 portrait.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595\\.\\d+ x 841\\.\\d+"))) << qPrintable(info);
}

TEST_F(ReportOutput, PdfReplacesTheOldFileWithoutAskingAndOpensItQuotedUnlessNo)
{
    // A prior file with non-PDF content must be replaced without any question.
    writeFile("Fornitore.pdf", "old file");
    ExportCardSheetPdf(Sheet("PRIMA"), "Fornitore.pdf");
    ExportCardSheetPdf(Sheet("SECONDA"), "Fornitore.pdf");
    // With no answers queued, both open questions lead to an open, as `opened` shows twice.
    ASSERT_EQ(messages.size(), 2u) << "one question per export, none about replacing";
    EXPECT_EQ(messages[1].text, kDone);
    EXPECT_EQ(opened, QStringList({"\"" + filePath("Fornitore.pdf") + "\"", "\"" + filePath("Fornitore.pdf") + "\""}));
    const QString text = PdfText(filePath("Fornitore.pdf"));
    EXPECT_TRUE(text.contains("SECONDA"));
    EXPECT_FALSE(text.contains("PRIMA"));
    // Listing hidden files too shows that no temporary or leftover file stays beside the result.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Fornitore.pdf"});
}

// A PDF that cannot be written gives the error, asks nothing and leaves what was there.
TEST_F(ReportOutput, UnwritablePdfGivesTheErrorAndKeepsTheOldFile)
{
    {   // the target name is taken by a folder
        // A folder takes the target name, so the file cannot be created at all.
        ASSERT_TRUE(QDir(folder()).mkpath("Fornitore.pdf"));
        writeFile("Fornitore.pdf/keep.txt", "kept");
        ExportCardSheetPdf(Sheet(), "Fornitore.pdf");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
        EXPECT_EQ(messages[0].text, kFailed);
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(readFile("Fornitore.pdf/keep.txt"), "kept");
        // Nothing besides the folder may appear in the output folder.
        EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Fornitore.pdf"});
    }
    {   // the new file cannot be written out (the file size limit stops it halfway)
        messages.clear();
        const QByteArray old = "%PDF-1.3 an older sheet that must survive";
        writeFile("Vecchio.pdf", old);
        // `RLIMIT_FSIZE` is capped at 4096 bytes for this process, so the sheet's write stops
        // partway.
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        ExportCardSheetPdf(Sheet(), "Vecchio.pdf");
        // The limit is restored before any ASSERT, since a failing ASSERT returns at once and
        // would otherwise leave the cap in place for later tests.
        setrlimit(RLIMIT_FSIZE, &saved);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, Msg::Kind::Plain);
        EXPECT_EQ(messages[0].text, kFailed);
        EXPECT_TRUE(opened.isEmpty());
        // The old bytes are intact, so the failed export must not have written over the old file
        // in place.
        EXPECT_EQ(readFile("Vecchio.pdf"), old);
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Vecchio.pdf"});
    }
    {   // a full disk: the sheet fits in the write buffer and fails only when flushed
        messages.clear();
        const QByteArray old = "%PDF-1.3 a sheet on a full disk";
        // The old file is written before the disk is filled, so it exists when the export fails.
        FullDisk disk(folder());
        writeFile("Pieno.pdf", old);
        disk.fill();
        ExportCardSheetPdf(Sheet(), "Pieno.pdf");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, kFailed);
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(readFile("Pieno.pdf"), old);
    }
}

// The print dialog is accepted with its printer turned to a PDF file, as a user would print.
class PrintThroughDialog : public ProgramFixture {
protected:
    // The handler checks that the dialog is a print dialog, counts it, and checks that `maxPage`
    // equals the expected page count. Its `accepted` slot is connected before `accept()` is
    // called, because the signal is emitted from within `accept()`. That slot turns the printer to
    // a PDF at `output`, with an optional page range.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        output = filePath("stampa.pdf");
        setModalHandler([this](QDialog* d) {
            auto* dialog = qobject_cast<QPrintDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            shown++;
            EXPECT_EQ(dialog->maxPage(), expectedPages);
            QObject::connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), [this](QPrinter* p) {
                p->setOutputFormat(QPrinter::PdfFormat);
                p->setOutputFileName(output);
                if (from > 0) {
                    p->setPrintRange(QPrinter::PageRange);
                    p->setFromTo(from, to);
                }
            });
            if (accept) dialog->accept();
        });
    }
    QString output;
    int shown = 0;
    bool accept = true;
    int expectedPages = 1;
    // A `from` of zero leaves the whole document to print.
    int from = 0, to = 0;      // a page range chosen in the dialog
};

TEST_F(PrintThroughDialog, CardSheetPrintsOnePortraitPage)
{
    PrintCardSheet(nullptr, Sheet());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(messages.empty());
    const QString info = PdfInfo(output);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << qPrintable(info);
    // The pattern allows 841 or 842 points of height, with or without a fraction.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12]"))) << qPrintable(info);
    const QString text = PdfText(output);
    EXPECT_TRUE(text.contains("SCHEDA ANAGRAFICA FORNITORE")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Valore 24")) << qPrintable(text);
    ExpectSheetGeometry(output);
}

TEST_F(PrintThroughDialog, ListSummaryPrintsLandscapePagesForItsLines)
{
    QStringList lines;
    // Numbers are zero-padded to three digits so each line is a unique substring. Without padding,
    // "Ditta 16" would also match inside "Ditta 165".
    for (int i = 0; i < 200; ++i) lines << QStringLiteral("Ditta %1").arg(i, 3, 10, QLatin1Char('0'));
    expectedPages = 4;
    PrintListSummary(nullptr, "Riepilogo Fornitori", lines);
    EXPECT_EQ(shown, 1);
    const QString info = PdfInfo(output);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+4\\n"))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595"))) << qPrintable(info);
    const QString text = PdfText(output);
    EXPECT_TRUE(text.contains("Riepilogo Fornitori"));
    // The footer follows the last line, so it is on the last page.
    EXPECT_LT(text.indexOf("Ditta 199"), text.indexOf("Stampa eseguita in data 05/03/2024"));
    EXPECT_LT(text.indexOf("Ditta 000"), text.indexOf("Ditta 199"));
}

TEST_F(PrintThroughDialog, APageRangePrintsOnlyThosePages)
{
    QStringList lines;
    for (int i = 0; i < 200; ++i) lines << QStringLiteral("Ditta %1").arg(i, 3, 10, QLatin1Char('0'));
    expectedPages = 4;
    from = 2;
    to = 3;
    PrintListSummary(nullptr, "Riepilogo Fornitori", lines);
    EXPECT_TRUE(PdfInfo(output).contains(QRegularExpression("Pages:\\s+2\\n")));
    const QString text = PdfText(output);
    EXPECT_FALSE(text.contains("Riepilogo Fornitori")) << "the title is on page 1";
    EXPECT_TRUE(text.contains("Ditta 053"));     // first line of page 2
    EXPECT_TRUE(text.contains("Ditta 164"));     // last line of page 3
    EXPECT_FALSE(text.contains("Ditta 165"));
    // The footer is on neither page 2 nor page 3.
    EXPECT_FALSE(text.contains("Stampa eseguita"));
}

TEST_F(PrintThroughDialog, CancelPrintsNothing)
{
    // The handler returns without accepting. Each call still shows its dialog, so `shown` reaches
    // 2 and no file is made.
    accept = false;
    PrintListSummary(nullptr, "Riepilogo Fornitori", {"a"});
    PrintCardSheet(nullptr, Sheet());
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(QFile::exists(output));
}

TEST_F(ReportOutput, PreviewShowsTheSheetAndPrintsFromIt)
{
    const QString output = filePath("anteprima.pdf");
    int pages = -1;
    bool fixedLayoutHidden = false;
    setModalHandler([&](QDialog* d) {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isModal());
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        // `updatePreview` lays the pages out before `pageCount` is read.
        preview->updatePreview();
        pages = preview->pageCount();
        fixedLayoutHidden = true;
        // Any visible action titled "Landscape" or "Page setup" turns the flag false.
        for (QAction* a : dialog->findChildren<QAction*>())
            if (a->text() == "Landscape" || a->text() == "Page setup") fixedLayoutHidden &= !a->isVisible();
        // The preview's own printer is turned to a PDF, so `print` writes the same pages that were
        // previewed.
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(output);
        preview->print();
        dialog->close();
    });
    PreviewCardSheet(nullptr, Sheet());
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(fixedLayoutHidden);
    EXPECT_TRUE(messages.empty());
    const QString text = PdfText(output);
    EXPECT_TRUE(text.contains("SCHEDA ANAGRAFICA FORNITORE")) << qPrintable(text);
    EXPECT_TRUE(text.contains(QString::fromUtf8("Forlì"))) << qPrintable(text);
}
