#pragma once
#include <QRectF>
#include <QString>

class QPrintDialog;

// Reads PDF files back through poppler's command-line tools.
QString PdfText(const QString& path);                       // pdftotext -layout
QString PdfInfo(const QString& path);                       // pdfinfo
// The box of the first word equal to word on page 1, in millimetres from the paper's corner;
// a null rectangle when the word is not there.
QRectF PdfWordBoxMm(const QString& path, const QString& word);

// Accepts a print dialog so that it prints into the PDF file at path.
void AcceptPrintingToPdf(QPrintDialog* dialog, const QString& path);
