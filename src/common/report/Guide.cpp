/*
 * Lays out the user guide as a report document measured in millimetres. The first page opens with
 * the logo, title bar and rule; after it, each topic's title and word-wrapped paragraphs flow down
 * the pages, and a new page starts when the next line would run into the space kept above the
 * footer. Once the page count is known, every page gets a footer reading page i of n. WriteGuide
 * renders the document to PDF bytes and writes them to a file in one piece.
 */
#include "common/report/Guide.h"
#include "common/report/TextMetrics.h"
#include "common/wholefile.h"

namespace report {

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kHeading = QStringLiteral("Guida all'utilizzo del software");
constexpr double kTopicGap = 6;       // mm above a topic title
constexpr double kTitleHeight = 8;
constexpr double kLineHeight = 4.8;   // one Arial 10 line
constexpr double kParagraphGap = 2.4;
constexpr double kFooterHeight = 6;

ReportObject TextItem(const QString& name, const QRectF& rect, const FontStyle& font, const QColor& color,
                      const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    ReportObject o;
    o.name = name;
    o.kind = ObjectKind::Text;
    o.rect = rect;
    o.font = font;
    o.color = color;
    o.align = align;
    o.text = text;
    return o;
}

// The first page's heading, as on the card sheet: logo, title bar and separator line.
QList<ReportObject> Heading()
{
    ReportObject logo;
    logo.name = QStringLiteral("imgLogo");
    logo.kind = ObjectKind::Picture;
    logo.rect = QRectF(3, 3, 17, 13);
    ReportObject title = TextItem(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9), {kArial, 16, false},
                                  Qt::white, kHeading, Qt::AlignCenter);
    title.fill = DarkOrange();
    ReportObject line;
    line.name = QStringLiteral("linSepara01");
    line.kind = ObjectKind::Line;
    line.rect = QRectF(23, 16, 165, 0);
    return {logo, title, line};
}

}  // namespace

QStringList WrapText(const FontStyle& font, const QString& text, double widthMm)
{
    QStringList lines;
    QString line;
    // Greedy wrapping: words are added to the line while the measured width still fits.
    for (const QString& word : OneLine(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (TextWidthMm(font, joined) <= widthMm) {
            line = joined;
            continue;
        }
        if (!line.isEmpty()) lines << line;
        line = word;
        // A word wider than the line is cut into FitText pieces; if not even one character fits,
        // FitText gives an empty piece, and the loop stops so that it cannot run forever.
        while (TextWidthMm(font, line) > widthMm) {
            const QString head = FitText(font, line, widthMm);
            if (head.isEmpty()) break;
            lines << head;
            line = line.mid(head.size());
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

ReportDocument LayoutGuide(const std::vector<HelpText>& topics)
{
    ReportDocument doc;
    doc.name = kHeading;
    doc.page.orientation = QPageLayout::Portrait;
    const QSizeF area = doc.page.printableSize();
    // Text stops at the footer's height plus 2 mm above the bottom of the printable area.
    const double bottom = area.height() - kFooterHeight - 2;
    // The text box width less kGapXMm on each side, so that wrapped lines fit inside the box.
    const double textWidth = area.width() - 6 - 2 * kGapXMm;
    const FontStyle titleFont{kArial, 14, true};
    const FontStyle bodyFont{kArial, 10, false};
    const QColor crimson(0xDC, 0x14, 0x3C);

    doc.pages << ReportPage();
    doc.pages.last().items << Heading();
    // The first page's text starts below the heading, whose logo ends at 16 mm.
    double y = 22;
    auto newPage = [&] {
        doc.pages << ReportPage();
        // Later pages have no heading, so their text starts at the top.
        y = 0;
    };

    for (const HelpText& topic : topics) {
        // A title stays with the first lines of its text.
        if (y > 0 && y + kTopicGap + kTitleHeight + 2 * kLineHeight > bottom) newPage();
        if (y > 0) y += kTopicGap;
        doc.pages.last().items << TextItem(QStringLiteral("txtArgomento"), QRectF(3, y, area.width() - 6, kTitleHeight),
                                           titleFont, crimson, FitText(titleFont, topic.title, textWidth));
        y += kTitleHeight + 1;
        for (const QString& paragraph : topic.paragraphs) {
            for (const QString& line : WrapText(bodyFont, paragraph, textWidth)) {
                if (y + kLineHeight > bottom) newPage();
                doc.pages.last().items << TextItem(QStringLiteral("txtTesto"), QRectF(3, y, area.width() - 6, kLineHeight),
                                                   bodyFont, Qt::black, line);
                y += kLineHeight;
            }
            // The paragraph gap is added even at the foot of a page, so the next page may start a
            // little lower.
            y += kParagraphGap;
        }
    }

    // Footers are added only after every page exists, because each one shows the total page count.
    const int count = int(doc.pages.size());
    for (int i = 0; i < count; ++i) {
        ReportObject foot = TextItem(QStringLiteral("txtPagina"), QRectF(3, area.height() - kFooterHeight, area.width() - 6, kFooterHeight),
                                     {kArial, 8, false}, Qt::white,
                                     QStringLiteral("Tarvelio 2.0 - %1 - pagina %2 di %3").arg(kHeading).arg(i + 1).arg(count),
                                     Qt::AlignCenter);
        foot.fill = SlateGrey();
        doc.pages[i].items << foot;
    }
    return doc;
}

PdfInfo pdfGuida()
{
    return {kHeading, QStringLiteral("Tarvelio 2.0"), QStringLiteral("Drellan"), QStringLiteral("Drellan")};
}

}  // namespace report

bool WriteGuide(const QString& path)
{
    const QByteArray bytes = report::PdfBytes(report::LayoutGuide(RegisteredHelp()), report::pdfGuida());
    // Empty bytes mean the rendering failed, and nothing is written to the file.
    return !bytes.isEmpty() && WriteWholeFile(path, bytes);
}
