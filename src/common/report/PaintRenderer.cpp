/*
 * Paints a ReportDocument with QPainter on a QPrinter. SetUpPrinter gives the printer the
 * document's paper, orientation and margins and turns on full-page mode. PaintDocument then begins
 * a painter, keeps the origin at the paper's corner and calls PaintPage for each chosen page.
 * PaintPage converts each item's millimetre rectangle to device pixels and draws the item by its
 * kind.
 */
#include "common/report/PaintRenderer.h"
#include "common/report/Logo.h"
#include <QPainter>
#include <QPrinter>
#include <cmath>

namespace report {

void SetUpPrinter(QPrinter* printer, const ReportDocument& doc)
{
    const double m = doc.page.margin;
    printer->setDocName(doc.name);
    printer->setFullPage(true);
    printer->setPageLayout(QPageLayout(QPageSize(doc.page.paperPortrait, QPageSize::Millimeter),
                                       doc.page.orientation, QMarginsF(m, m, m, m),
                                       QPageLayout::Millimeter));
}

void PaintPage(QPainter& p, const ReportDocument& doc, int pageIndex, double k)
{
    const double m = doc.page.margin;
    auto toPx = [&](const QRectF& r) {
        // Item coordinates start at the printable area, so the margin is added before scaling. At
        // 600 dpi k is about 23.6 px/mm, and an item at x 3 with margin 10 lands near 307 px.
        return QRectF((r.x() + m) * k, (r.y() + m) * k, r.width() * k, r.height() * k);
    };
    for (const ReportObject& item : doc.pages.at(pageIndex).items) {
        const QRectF r = toPx(item.rect);
        switch (item.kind) {
        case ObjectKind::Picture:
            // The logo is drawn again at the cell's device size, rounded up and at least one
            // pixel, so it stays sharp at any printer resolution.
            p.drawImage(r, LogoImage(QSize(qMax(1, int(std::ceil(r.width()))),
                                           qMax(1, int(std::ceil(r.height()))))));
            break;
        case ObjectKind::Line:
            p.setPen(QPen(item.color, kLineWidthMm * k, Qt::SolidLine, Qt::FlatCap));
            // Line objects have zero height and are drawn along the top edge of their rectangle.
            p.drawLine(r.topLeft(), r.topRight());
            break;
        case ObjectKind::Text: {
            if (item.fill.isValid()) p.fillRect(r, item.fill);
            QFont f(item.font.family);
            f.setPointSizeF(item.font.points);
            f.setBold(item.font.bold);
            p.save();
            // The clip keeps text that overruns its gaps inside the cell. save/restore stop the
            // clip, font and pen from carrying over to the next item.
            p.setClipRect(r);
            p.setFont(f);
            p.setPen(item.color);
            p.drawText(r.adjusted(kGapXMm * k, kGapYMm * k, -kGapXMm * k, -kGapYMm * k),
                       int(item.align) | Qt::TextSingleLine, item.text);
            p.restore();
            break;
        }
        }
    }
}

bool PaintDocument(QPrinter* printer, const ReportDocument& doc)
{
    QPainter p;
    if (!p.begin(printer)) return false;
    const double k = printer->resolution() / 25.4;
    // Whatever the print dialog left of the printer's margins, draw from the paper's corner.
    if (!printer->fullPage()) {
        const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
        const QRectF page = printer->pageRect(QPrinter::DevicePixel);
        // Moves the origin from the printable page's corner back to the paper's corner, where
        // PaintPage expects it.
        p.translate(paper.topLeft() - page.topLeft());
    }
    // The pages chosen in the print dialog, all when no range was asked.
    int first = 0, last = int(doc.pages.size()) - 1;
    // fromPage is 1-based and 0 when no range was chosen. For example, asking for pages 2–5 of a
    // 3-page document gives indices 1 to 2.
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        first = printer->fromPage() - 1;
        last = qMin(last, printer->toPage() - 1);
    }
    for (int i = first; i <= last; ++i) {
        // newPage is called only between pages, so the output does not start with a blank sheet.
        if (i > first && !printer->newPage()) return false;
        PaintPage(p, doc, i, k);
    }
    return p.end();
}

}  // namespace report
