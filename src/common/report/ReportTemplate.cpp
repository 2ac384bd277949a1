/*
 * Builds the two report templates in code and provides their helpers: the colours, PageSetup's
 * page geometry, lookup of objects by name and the card sheet's row names. repScheda lays out a
 * fixed portrait card sheet: logo, title, kCardRows caption/value rows and a footer. frxReport
 * lays out a landscape summary in three bands whose body band may split. Positions are millimetres
 * from the printable area's corner; PageModel's Fill and Prepare steps then fill in and place
 * these objects.
 */
#include "common/report/ReportTemplate.h"

namespace report {

QColor DarkOrange() { return QColor(0xFF, 0x8C, 0x00); }
QColor Teal() { return QColor(0x00, 0x80, 0x80); }
QColor SlateGrey() { return QColor(0x70, 0x80, 0x90); }

QSizeF PageSetup::paperSize() const
{
    // Landscape swaps the width and height of the portrait paper.
    return orientation == QPageLayout::Portrait ? paperPortrait : paperPortrait.transposed();
}

QSizeF PageSetup::printableSize() const
{
    const QSizeF p = paperSize();
    // The margin is taken on both sides, so a 210 × 297 paper with margin 10 leaves 190 × 277.
    return QSizeF(p.width() - 2 * margin, p.height() - 2 * margin);
}

ReportObject* CardSheetTemplate::find(const QString& name)
{
    for (ReportObject& o : objects)
        if (o.name == name) return &o;
    return nullptr;
}

const ReportObject* CardSheetTemplate::find(const QString& name) const
{
    // The const overload reuses the non-const search, which only reads.
    return const_cast<CardSheetTemplate*>(this)->find(name);
}

ReportObject* ListSummaryTemplate::find(const QString& name)
{
    // Bands are searched title, body, footer in that order, and the first match wins.
    for (Band* b : {&reportTitle, &masterData, &footer})
        for (ReportObject& o : b->objects)
            if (o.name == name) return &o;
    return nullptr;
}

// Row numbers are zero-padded to two digits: row 7 gives "titCampo07" and row 12 gives
// "titCampo12". FillCardSheet finds its cells by these names.
QString CaptionName(int row) { return QStringLiteral("titCampo%1").arg(row, 2, 10, QLatin1Char('0')); }
QString ValueName(int row) { return QStringLiteral("txtCampo%1").arg(row, 2, 10, QLatin1Char('0')); }

namespace {

ReportObject Text(const QString& name, QRectF rect, FontStyle font, QColor color, QColor fill,
                  Qt::Alignment align, const QString& text = QString())
{
    ReportObject o;
    o.name = name;
    o.kind = ObjectKind::Text;
    o.rect = rect;
    o.font = std::move(font);
    o.color = color;
    // An invalid QColor fill means no background, since both renderers fill only valid colours.
    o.fill = fill;
    o.align = align;
    o.text = text;
    return o;
}

ReportObject HLine(const QString& name, double left, double top, double length)
{
    ReportObject o;
    o.name = name;
    o.kind = ObjectKind::Line;
    // Zero height: both renderers draw the line along the rectangle's top edge.
    o.rect = QRectF(left, top, length, 0);
    return o;
}

const QString kArial = QStringLiteral("Arial");
const QString kVerdana = QStringLiteral("Verdana");
const QString kCourierNew = QStringLiteral("Courier New");

}  // namespace

CardSheetTemplate repScheda()
{
    CardSheetTemplate t;
    t.reportName = QStringLiteral("Scheda informativa");
    t.pageName = QStringLiteral("Page1");
    t.page.orientation = QPageLayout::Portrait;
    t.page.margin = 10;

    ReportObject logo;
    logo.name = QStringLiteral("imgLogo");
    logo.kind = ObjectKind::Picture;
    // 17 × 13 mm keeps the 170 × 130 proportion of the logo's drawing grid.
    logo.rect = QRectF(3, 3, 17, 13);
    t.objects << logo;

    t.objects << Text(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9), {kArial, 16, false},
                      Qt::white, DarkOrange(), Qt::AlignHCenter | Qt::AlignVCenter);
    t.objects << HLine(QStringLiteral("linSepara01"), 23, 16, 165);
    for (int i = 1; i <= kCardRows; ++i) {
        // Rows are 10 mm apart: row 1 starts at 24 mm and row 24 at 254 mm, ending at 260, above
        // the lower separator at 265 and the footer at 269. Captions end at 55 mm, before values
        // start at 60, and values, title and footer all end at 188 mm.
        const double top = 24 + 10 * (i - 1);
        t.objects << Text(CaptionName(i), QRectF(3, top, 52, 6), {kArial, 9, false}, Qt::white,
                          Teal(), Qt::AlignLeft | Qt::AlignVCenter);
        t.objects << Text(ValueName(i), QRectF(60, top, 128, 6), {kArial, 10, false}, Qt::black,
                          QColor(), Qt::AlignLeft | Qt::AlignVCenter);
    }
    t.objects << HLine(QStringLiteral("linSepara02"), 3, 265, 185);
    t.objects << Text(QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6), {kArial, 10, false},
                      Qt::white, DarkOrange(), Qt::AlignHCenter | Qt::AlignTop);
    return t;
}

ListSummaryTemplate frxReport()
{
    ListSummaryTemplate t;
    t.reportName = QStringLiteral("Riepilogo dati");
    t.pageName = QStringLiteral("Page");
    t.page.orientation = QPageLayout::Landscape;
    t.page.margin = 10;

    t.reportTitle.name = QStringLiteral("ReportTitle");
    t.reportTitle.height = 8;
    t.reportTitle.objects << Text(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5),
                                  {kVerdana, 9, true}, Qt::white, SlateGrey(),
                                  Qt::AlignHCenter | Qt::AlignTop);

    t.masterData.name = QStringLiteral("MasterData");
    t.masterData.height = 28;
    // The body is split only between its lines, in PrepareListSummary.
    t.masterData.allowSplit = true;
    // FillListSummary replaces this 27 mm height with the height of the given lines.
    t.masterData.objects << Text(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 27),
                                 {kCourierNew, 8, false}, Qt::black, QColor(),
                                 Qt::AlignLeft | Qt::AlignTop);

    t.footer.name = QStringLiteral("Footer");
    t.footer.height = 8;
    t.footer.objects << Text(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5),
                             {kVerdana, 8, true}, Qt::white, SlateGrey(),
                             Qt::AlignHCenter | Qt::AlignTop,
                             QStringLiteral("Stampa eseguita in data [DATE]"));
    return t;
}

}  // namespace report
