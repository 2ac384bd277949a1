/*
 * Reads PDFs back by running poppler's pdftotext and pdfinfo and parsing their output, and sends
 * an accepted print dialog's output into a PDF file.
 */
#include "PdfRead.h"
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace {
QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A tool that cannot start, or runs past 30 seconds, yields an empty string.
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
}

QString PdfText(const QString& path) { return Run(QStringLiteral("pdftotext"), {"-layout", path, "-"}); }

QString PdfInfo(const QString& path) { return Run(QStringLiteral("pdfinfo"), {path}); }

QRectF PdfWordBoxMm(const QString& path, const QString& word)
{
    // -bbox writes each word of page 1 as a word element with its box in points. The first element
    // whose text equals word exactly is matched.
    const QString html = Run(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", path, "-"});
    const QRegularExpression re(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">")
        + QRegularExpression::escape(word) + QStringLiteral("</word>"));
    const QRegularExpressionMatch m = re.match(html);
    if (!m.hasMatch()) return QRectF();
    // Points to millimetres: 72 points are 25.4 mm, so an xMin of 144 becomes 50.8 mm.
    const double k = 25.4 / 72;
    return QRectF(QPointF(m.captured(1).toDouble() * k, m.captured(2).toDouble() * k),
                  QPointF(m.captured(3).toDouble() * k, m.captured(4).toDouble() * k));
}

void AcceptPrintingToPdf(QPrintDialog* dialog, const QString& path)
{
    QObject::connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), [path](QPrinter* p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(path);
    });
    dialog->accept();
}
