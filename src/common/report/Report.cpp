/*
 * Runs the card-sheet and list-summary commands of the windows. Each command lays out a
 * ReportDocument from its data and sends it to the print dialog, a modal print preview, or a PDF
 * file in the program folder. Printing and preview share SetUpPrinter and PaintDocument, so paper
 * and pages match in both. The PDF path goes through PdfBytes and WriteWholeFile and reports
 * success or failure with a message.
 */
#include "common/report/Report.h"
#include "common/ProgramFolder.h"
#include "common/report/PageModel.h"
#include "common/report/PaintRenderer.h"
#include "common/report/PdfRenderer.h"
#include "common/wholefile.h"
#include "common/ui/Modal.h"
#include "common/ui/Msg.h"
#include "common/ui/OpenURL.h"
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

using namespace report;

namespace {

const char* const kPdfDone =
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?";
const char* const kPdfFailed =
    "Attenzione: il sistema non permette di esportare la scheda in PDF.\n\r\n\r"
    "Accertarsi che il file non sia già aperto.";

void PrintThroughDialog(QWidget* owner, const ReportDocument& doc)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(&printer, doc);
    QPrintDialog dialog(&printer, owner);
    // Limits the dialog's page range to 1 through the page count; PaintDocument reads the chosen
    // range back from the printer.
    dialog.setMinMax(1, int(doc.pages.size()));
    if (runModal(&dialog) == QDialog::Accepted) PaintDocument(&printer, doc);
}

}  // namespace

void PrintCardSheet(QWidget* owner, const CardSheet& sheet)
{
    PrintThroughDialog(owner, LayoutCardSheet(sheet));
}

void PreviewCardSheet(QWidget* owner, const CardSheet& sheet)
{
    const ReportDocument doc = LayoutCardSheet(sheet);
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(&printer, doc);
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("frmAnteprima"));
    // The sheet's page set-up is fixed: the preview only looks, zooms, pages and prints.
    const QStringList fixed = {QCoreApplication::translate("QPrintPreviewDialog", "Portrait"),
                               QCoreApplication::translate("QPrintPreviewDialog", "Landscape"),
                               QCoreApplication::translate("QPrintPreviewDialog", "Page setup")};
    const QString fitWidth = QCoreApplication::translate("QPrintPreviewDialog", "Fit width");
    for (QAction* a : dialog.findChildren<QAction*>()) {
        if (fixed.contains(a->text())) a->setVisible(false);
        if (a->text() == fitWidth) a->trigger();  // opens zoomed to the page width
    }
    // A visible way out besides Esc and the window's close box.
    if (auto* bar = dialog.findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* close = bar->addAction(QStringLiteral("Chiudi"));
        close->setObjectName(QStringLiteral("actChiudi"));
        close->setToolTip(QStringLiteral("Chiudi l'anteprima"));
        QObject::connect(close, &QAction::triggered, &dialog, &QDialog::reject);
    }
    // Readable at once: most of the screen, maximised where the desktop allows it.
    if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // 90 % of the available area, centred; a 1920 × 1040 area gives 1728 × 936. This is the
        // size the window returns to when it is no longer maximised.
        dialog.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, area.size() * 9 / 10, area));
    }
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    // doc is captured by reference; this holds because runModal returns before doc goes out of
    // scope. The preview calls this whenever it needs the pages painted again.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&doc](QPrinter* p) { PaintDocument(p, doc); });
    runModal(&dialog);
}

void ExportCardSheetPdf(const CardSheet& sheet, const QString& fileName)
{
    const QString path = programFolder() + fileName;
    const QByteArray bytes = PdfBytes(LayoutCardSheet(sheet), pdfScheda());
    // An empty byte array means the PDF could not be built. That failure and a failed write both
    // show kPdfFailed and return without asking anything.
    if (bytes.isEmpty() || !WriteWholeFile(path, bytes)) {
        Msg::plain(QString::fromUtf8(kPdfFailed));
        return;
    }
    if (Msg::confirm(QString::fromUtf8(kPdfDone)))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void PrintListSummary(QWidget* owner, const QString& title, const QStringList& lines)
{
    PrintThroughDialog(owner, LayoutListSummary(title, lines));
}
