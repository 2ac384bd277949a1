/*
 * Turns report templates into ReportDocument pages in two steps. The Fill functions write texts
 * and heights into a template copy, finding objects by name. The Prepare functions copy the
 * template's objects into positioned, one-line items. The card sheet becomes one page with each
 * object at its template place. The list summary flows its title band, then one item per body
 * line, then its footer, opening a new page whenever the next piece would pass the printable
 * height. The Layout functions run both steps on a fresh template.
 */
#include "common/report/PageModel.h"
#include "common/dates.h"
#include "common/report/TextMetrics.h"

namespace report {

namespace {

// Tolerance so that a band ending exactly at the page's foot, give or take rounding, still fits on
// that page.
constexpr double kEpsilon = 1e-6;

// A template object placed at a vertical offset, its text cut to the cell on one line.
ReportObject Place(const ReportObject& o, double dy, const QString& text)
{
    ReportObject item = o;
    item.rect.translate(0, dy);
    // Prepared items carry only their single text, so the multi-line list is dropped. Pictures and
    // lines also get an empty text.
    item.lines.clear();
    item.text = o.kind == ObjectKind::Text
        ? FitText(o.font, OneLine(text), qMax(0.0, o.rect.width() - 2 * kGapXMm))
        : QString();
    return item;
}

}  // namespace

// Returns the first item of that name. The pointer points into items, so it lasts only while items
// is not changed.
const ReportObject* ReportPage::find(const QString& name) const
{
    for (const ReportObject& o : items)
        if (o.name == name) return &o;
    return nullptr;
}

QList<const ReportObject*> ReportPage::findAll(const QString& name) const
{
    QList<const ReportObject*> found;
    for (const ReportObject& o : items)
        if (o.name == name) found << &o;
    return found;
}

QString CardSheetFooter(const QDateTime& when)
{
    return QStringLiteral("Stampa eseguita in data ") + DateText(when.date())
        + QStringLiteral(" alle ore ") + TimeText(when.time());
}

void FillCardSheet(CardSheetTemplate& t, const CardSheet& sheet)
{
    t.page.orientation = QPageLayout::Portrait;
    if (ReportObject* o = t.find(QStringLiteral("txtTitolo"))) o->text = sheet.title;
    // Always visits kCardRows rows. Rows past the end of sheet.rows get empty caption and value,
    // and sheet rows beyond kCardRows are ignored; for example, 20 given rows leave every later
    // row blank.
    for (int i = 1; i <= kCardRows; ++i) {
        const bool has = i <= sheet.rows.size();
        if (ReportObject* o = t.find(CaptionName(i))) o->text = has ? sheet.rows.at(i - 1).first : QString();
        if (ReportObject* o = t.find(ValueName(i))) o->text = has ? sheet.rows.at(i - 1).second : QString();
    }
    // Now() is read at each fill, so each print, preview or export stamps its own moment.
    if (ReportObject* o = t.find(QStringLiteral("txtCalce"))) o->text = CardSheetFooter(Now());
}

ReportDocument PrepareCardSheet(const CardSheetTemplate& t)
{
    ReportDocument doc;
    doc.name = t.reportName;
    doc.page = t.page;
    ReportPage page;
    for (const ReportObject& o : t.objects) page.items << Place(o, 0, o.text);
    doc.pages << page;
    return doc;
}

ReportDocument LayoutCardSheet(const CardSheet& sheet)
{
    CardSheetTemplate t = repScheda();
    FillCardSheet(t, sheet);
    return PrepareCardSheet(t);
}

void FillListSummary(ListSummaryTemplate& t, const QString& title, const QStringList& lines)
{
    if (ReportObject* o = t.find(QStringLiteral("txtTitolo"))) o->text = title;
    if (ReportObject* body = t.find(QStringLiteral("txtRiepilogo"))) {
        body->lines.clear();
        body->lines << lines;
        // The body object is exactly as tall as its lines. The master band then adds
        // masterExtraUnits below it, space that PrepareListSummary restores after the last line.
        body->rect.setHeight(lines.size() * t.lineHeightUnits * kUnitMm);
        t.masterData.height = body->rect.height() + t.masterExtraUnits * kUnitMm;
    }
}

ReportDocument PrepareListSummary(const ListSummaryTemplate& t)
{
    ReportDocument doc;
    doc.name = t.reportName;
    doc.page = t.page;
    const double pageHeight = t.page.printableSize().height();
    doc.pages << ReportPage();
    double y = 0;
    auto newPage = [&] {
        doc.pages << ReportPage();
        y = 0;
    };
    auto placeBand = [&](const Band& band) {
        // The y > 0 test puts a band on the current page when the page is still empty, even if the
        // band is taller than the page, instead of opening empty pages without end.
        if (y > 0 && y + band.height > pageHeight + kEpsilon) newPage();
        for (const ReportObject& o : band.objects) {
            QString text = o.text;
            // Only band objects (title and footer) get [DATE] replaced; body lines are placed
            // exactly as given.
            text.replace(QLatin1String("[DATE]"), DateText(Today()));
            doc.pages.last().items << Place(o, y, text);
        }
        y += band.height;
    };

    placeBand(t.reportTitle);

    // The master band splits between lines; what is left of it after the last line follows.
    double bodyBottom = 0;
    for (const ReportObject& o : t.masterData.objects) {
        if (o.name != QLatin1String("txtRiepilogo")) continue;
        const double lineHeight = t.lineHeightUnits * kUnitMm;
        y += o.rect.top();
        for (const QString& line : o.lines) {
            // Each line is its own item, so the body can break between any two lines; a line that
            // would pass the page's foot starts the next page at y 0.
            if (y > 0 && y + lineHeight > pageHeight + kEpsilon) newPage();
            ReportObject item = Place(o, 0, line);
            item.rect = QRectF(o.rect.left(), y, o.rect.width(), lineHeight);
            item.align = Qt::AlignLeft | Qt::AlignVCenter;
            doc.pages.last().items << item;
            y += lineHeight;
        }
        bodyBottom = o.rect.top() + o.rect.height();
    }
    // After the lines, y moves on by the master band's space below the body, capped at the page
    // height. For example, with a page height of 190, y at 188 and a remainder of 1, y becomes
    // 189; the 8 mm footer then needs 197 and goes to a new page.
    y = qMin(pageHeight, y + qMax(0.0, t.masterData.height - bodyBottom));

    placeBand(t.footer);
    return doc;
}

ReportDocument LayoutListSummary(const QString& title, const QStringList& lines)
{
    ListSummaryTemplate t = frxReport();
    FillListSummary(t, title, lines);
    return PrepareListSummary(t);
}

}  // namespace report
