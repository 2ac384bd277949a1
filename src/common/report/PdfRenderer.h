#pragma once
#include "common/report/PageModel.h"
#include <QByteArray>

// Writes prepared report pages as PDF with libharu: uncompressed, the standard Type 1 fonts
// (Helvetica for Arial, Courier for Courier New) in WinAnsi encoding and not embedded, no
// password, no outline.
namespace report {

struct PdfInfo {
    QString title;
    QString subject;
    QString author;
    QString creator;
};

// The document information of the card sheet's PDF.
PdfInfo pdfScheda();

// The PDF file's bytes; empty when libharu fails.
QByteArray PdfBytes(const ReportDocument& doc, const PdfInfo& info);

}  // namespace report
