/*
 * Tests the page models the report code builds for two printouts: a one-page card sheet of up to
 * 24 caption/value rows, and a landscape list summary whose lines flow over as many pages as
 * needed. Each test asks LayoutCardSheet, FillCardSheet or LayoutListSummary for a document. It
 * then finds objects by name and checks their rectangles in millimetres, texts, fonts, fills and
 * alignments. The fixture supplies the clock that the footers print, and assigning to clock shows
 * that a later layout picks up the new value.
 */
#include "TestSupport.h"
#include "common/report/PageModel.h"
#include <cmath>

using namespace report;

namespace {

// Millimetres per designer unit, a unit being 1/96 inch; 10 units are about 2.646 mm.
constexpr double kMm = 25.4 / 96;                // designer unit
// Millimetres per typographic point (1/72 inch), about 0.3528 mm.
constexpr double kPoint = 25.4 / 72;
// Height in millimetres of one list-summary body line, about 3.392 mm; all the page-break
// arithmetic below rests on it.
const double kLine = 12.822 * kMm;               // one Courier New 8 line

// Compares a named object's rectangle to the expected one within 1e-9 mm on each coordinate. The
// ASSERT only returns from this helper, so a caller that dereferences the object afterwards needs
// its own null check.
void ExpectRect(const ReportPage& page, const QString& name, QRectF expected)
{
    const ReportObject* o = page.find(name);
    ASSERT_NE(o, nullptr) << qPrintable(name);
    EXPECT_NEAR(o->rect.x(), expected.x(), 1e-9) << qPrintable(name);
    EXPECT_NEAR(o->rect.y(), expected.y(), 1e-9) << qPrintable(name);
    EXPECT_NEAR(o->rect.width(), expected.width(), 1e-9) << qPrintable(name);
    EXPECT_NEAR(o->rect.height(), expected.height(), 1e-9) << qPrintable(name);
}

// Builds a full 24-row card. Each value carries two leading blanks plus a trailing blank and tab,
// so the tests can check which blanks survive and that the tab turns into a blank.
CardSheet SupplierLikeSheet()
{
    CardSheet s;
    s.title = QStringLiteral("SCHEDA ANAGRAFICA FORNITORE");
    for (int i = 1; i <= 24; ++i)
        s.rows << qMakePair(QStringLiteral("Caption %1:").arg(i), QStringLiteral("  value %1 \t").arg(i));
    return s;
}

class CardSheetLayout : public ProgramFixture {};
class ListSummaryLayout : public ProgramFixture {};

}  // namespace

TEST_F(CardSheetLayout, ObjectsSitOnOnePortraitA4Page)
{
    const ReportDocument doc = LayoutCardSheet(SupplierLikeSheet());
    EXPECT_EQ(doc.name, "Scheda informativa");
    EXPECT_EQ(doc.page.orientation, QPageLayout::Portrait);
    EXPECT_EQ(doc.page.paperSize(), QSizeF(210, 297));
    EXPECT_EQ(doc.page.margin, 10);
    ASSERT_EQ(doc.pages.size(), 1);
    const ReportPage& page = doc.pages.first();

    // Objects whose place does not depend on the rows: logo and title above the first separator,
    // then the lower separator and the footer near the bottom.
    const struct { const char* name; ObjectKind kind; QRectF rect; } fixed[] = {
        {"imgLogo", ObjectKind::Picture, {3, 3, 17, 13}},
        {"txtTitolo", ObjectKind::Text, {23, 3, 165, 9}},
        {"linSepara01", ObjectKind::Line, {23, 16, 165, 0}},
        {"linSepara02", ObjectKind::Line, {3, 265, 185, 0}},
        {"txtCalce", ObjectKind::Text, {3, 269, 185, 6}},
    };
    for (const auto& c : fixed) {
        ExpectRect(page, c.name, c.rect);
        // Repeats the lookup as a fatal check, because a failure inside ExpectRect does not stop
        // this loop before the dereference.
        ASSERT_NE(page.find(c.name), nullptr);
        EXPECT_EQ(page.find(c.name)->kind, c.kind) << c.name;
    }
    for (int i = 1; i <= 24; ++i) {
        const QString cap = QStringLiteral("titCampo%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString val = QStringLiteral("txtCampo%1").arg(i, 2, 10, QLatin1Char('0'));
        // Rows step 10 mm down from 24 mm: row 24 sits at 24 + 230 = 254, and its 6 mm cell ends
        // at 260, above the separator at 265.
        const double top = 24 + 10 * (i - 1);
        ExpectRect(page, cap, QRectF(3, top, 52, 6));
        ExpectRect(page, val, QRectF(60, top, 128, 6));
        EXPECT_EQ(page.find(cap)->text, QStringLiteral("Caption %1:").arg(i));
        // Values print as given, blanks kept (a row composed of parts keeps its blanks); only
        // control characters become blanks.
        EXPECT_EQ(page.find(val)->text, QStringLiteral("  value %1  ").arg(i));
    }
    EXPECT_NEAR(page.find("txtCampo24")->rect.y(), 254, 1e-9);
    EXPECT_EQ(page.find("txtTitolo")->text, "SCHEDA ANAGRAFICA FORNITORE");
}

TEST_F(CardSheetLayout, FontsFillsAndAlignments)
{
    const ReportPage page = LayoutCardSheet(SupplierLikeSheet()).pages.first();
    const struct { const char* name; double points; QColor color; bool filled; Qt::Alignment align; } cases[] = {
        {"txtTitolo", 16, Qt::white, true, Qt::AlignHCenter | Qt::AlignVCenter},
        {"titCampo07", 9, Qt::white, true, Qt::AlignLeft | Qt::AlignVCenter},
        {"txtCampo07", 10, Qt::black, false, Qt::AlignLeft | Qt::AlignVCenter},
        {"txtCalce", 10, Qt::white, true, Qt::AlignHCenter},
    };
    for (const auto& c : cases) {
        const ReportObject* o = page.find(c.name);
        ASSERT_NE(o, nullptr) << c.name;
        EXPECT_EQ(o->font.family, "Arial") << c.name;
        EXPECT_EQ(o->font.points, c.points) << c.name;
        EXPECT_FALSE(o->font.bold) << c.name;
        EXPECT_EQ(o->color, c.color) << c.name;
        // A valid fill colour means the object has a background; among these four objects only the
        // value cell has none.
        EXPECT_EQ(o->fill.isValid(), c.filled) << c.name;
        // Masks out everything but the alignment bits and requires each expected flag to be set,
        // so extra flags on the object do not fail.
        EXPECT_EQ(o->align & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask) & c.align, c.align) << c.name;
    }
    // Title and footer share the dark-orange fill; captions are on another colour.
    EXPECT_EQ(page.find("txtTitolo")->fill, page.find("txtCalce")->fill);
    EXPECT_NE(page.find("titCampo01")->fill, page.find("txtTitolo")->fill);
}

TEST_F(CardSheetLayout, FillTurnsThePagePortraitAndWritesTheFooterFromTheClock)
{
    // Starts from the template turned landscape, to show that FillCardSheet itself resets the
    // orientation to portrait.
    CardSheetTemplate t = repScheda();
    t.page.orientation = QPageLayout::Landscape;
    FillCardSheet(t, SupplierLikeSheet());
    EXPECT_EQ(t.page.orientation, QPageLayout::Portrait);
    // The footer takes its date and time from the fixture's clock, as day/month/year and
    // hours:minutes:seconds.
    EXPECT_EQ(t.find("txtCalce")->text, "Stampa eseguita in data 05/03/2024 alle ore 10:20:30");

    // Moving the clock changes the next layout's footer; the seconds keep their leading zero.
    clock = QDateTime(QDate(2025, 12, 31), QTime(23, 59, 5));
    EXPECT_EQ(LayoutCardSheet(SupplierLikeSheet()).pages.first().find("txtCalce")->text,
              "Stampa eseguita in data 31/12/2025 alle ore 23:59:05");
}

TEST_F(CardSheetLayout, MissingRowsPrintEmptyAndExtraRowsAreIgnored)
{
    CardSheet s;
    s.title = "T";
    s.rows << qMakePair(QString("Uno:"), QString("1"));
    // With one row, every later caption and value still exists but holds an empty string.
    ReportPage page = LayoutCardSheet(s).pages.first();
    EXPECT_EQ(page.find("txtCampo01")->text, "1");
    EXPECT_EQ(page.find("titCampo02")->text, "");
    EXPECT_EQ(page.find("txtCampo24")->text, "");

    for (int i = 0; i < 30; ++i) s.rows << qMakePair(QString("x:"), QString("y"));
    page = LayoutCardSheet(s).pages.first();
    EXPECT_EQ(page.findAll("txtCampo25").size(), 0);
    // 31 rows still give 53 objects: 3 at the top, a caption and a value for each of the 24 rows,
    // and the separator and footer at the bottom.
    EXPECT_EQ(page.items.size(), 3 + 48 + 2);
}

// A text longer than its cell keeps the beginning that fits inside the cell, on one line.
TEST_F(CardSheetLayout, LongTextsAreCutAtTheCellOnOneLine)
{
    // Helvetica (Arial's standard face) digits are 556/1000 of the size wide; Courier 600/1000.
    const double arialDigit10 = 0.556 * 10 * kPoint;
    // Widths are in millimetres. A 10-point Arial digit is about 1.961 mm, so the 128 mm value
    // cell fits at most 65 digits. A Courier 8 character is about 1.693 mm, so the 273 mm list
    // line fits at most 161.
    const double courier8 = 0.6 * 8 * kPoint;

    QString digits;
    // 250 digits cycling 0 to 9, far wider than the value cell.
    for (int i = 0; i < 250; ++i) digits += QChar('0' + i % 10);
    CardSheet s = SupplierLikeSheet();
    // Index 18 is the nineteenth row, so this text lands in txtCampo19.
    s.rows[18].second = digits;
    s.rows[19].second = "line one\nline two";
    const ReportPage card = LayoutCardSheet(s).pages.first();
    const QString cut = card.find("txtCampo19")->text;
    EXPECT_TRUE(digits.startsWith(cut));
    EXPECT_LE(cut.size() * arialDigit10, 128.0);
    // Together with the check above, this leaves 64 or 65 digits: the cut must fall within 2 mm of
    // the cell's right edge.
    EXPECT_GT((cut.size() + 1) * arialDigit10, 128.0 - 2.0) << "cut far before the cell's edge";
    // A line break becomes a blank instead of starting a second line.
    EXPECT_EQ(card.find("txtCampo20")->text, "line one line two");
    EXPECT_NEAR(card.find("txtCampo19")->rect.height(), 6, 1e-9);

    const QString longLine(400, QLatin1Char('x'));
    const ReportPage list = LayoutListSummary("T", {longLine}).pages.first();
    const QString listCut = list.find("txtRiepilogo")->text;
    EXPECT_LE(listCut.size() * courier8, 273.0);
    // The list line likewise keeps 160 or 161 Courier characters.
    EXPECT_GT((listCut.size() + 1) * courier8, 273.0 - 2.0);
}

TEST_F(ListSummaryLayout, EmptyListPrintsTitleEmptyBodyAndFooter)
{
    const ReportDocument doc = LayoutListSummary("Riepilogo Fornitori", {});
    EXPECT_EQ(doc.name, "Riepilogo dati");
    EXPECT_EQ(doc.page.orientation, QPageLayout::Landscape);
    EXPECT_EQ(doc.page.paperSize(), QSizeF(297, 210));
    ASSERT_EQ(doc.pages.size(), 1);
    const ReportPage& page = doc.pages.first();
    ExpectRect(page, "txtTitolo", QRectF(2, 1, 273, 5));
    EXPECT_EQ(page.find("txtTitolo")->text, "Riepilogo Fornitori");
    EXPECT_TRUE(page.findAll("txtRiepilogo").isEmpty());
    // Title band 8 mm, an empty body of 10 designer units, then the footer band.
    ExpectRect(page, "txtPagina", QRectF(3, 8 + 10 * kMm + 2, 272, 5));
    // The list footer prints the date only, unlike the card footer.
    EXPECT_EQ(page.find("txtPagina")->text, "Stampa eseguita in data 05/03/2024");
    EXPECT_EQ(page.find("txtTitolo")->font.family, "Verdana");
    EXPECT_TRUE(page.find("txtTitolo")->font.bold);
    EXPECT_EQ(page.find("txtTitolo")->fill, page.find("txtPagina")->fill);
}

// The body splits between lines over as many landscape pages as needed (190 mm of printable
// height: 53 lines under the 8 mm title, 56 on a page of its own); the footer follows the last
// line and its 10-unit tail, on a new page when its 8 mm no longer fit.
TEST_F(ListSummaryLayout, LinesSplitOverPagesAndTheFooterFollowsTheLastLine)
{
    // Each case gives the line count and the body lines expected on each page; a trailing 0 is a
    // page holding only the footer. Under the title, 53 lines need 8 + 53 × 3.392 ≈ 187.8 mm,
    // while 54 would need 191.2. A page of its own fits 56 lines (≈ 190.0 mm), so 200 lines split
    // as 53 + 56 + 56, leaving 35 for page four.
    const struct { int lines; QList<int> perPage; } cases[] = {
        {1, {1}},
        {50, {50}},          // 8 + 50 lines + tail + 8 = 188.3 mm
        {51, {51, 0}},       // 191.7 mm: the footer alone on page 2
        {53, {53, 0}},
        {54, {53, 1}},
        {200, {53, 56, 56, 35}},
    };
    for (const auto& c : cases) {
        QStringList lines;
        for (int i = 0; i < c.lines; ++i) lines << QStringLiteral("line %1").arg(i, 4, 10, QLatin1Char('0'));
        const ReportDocument doc = LayoutListSummary("Riepilogo", lines);
        ASSERT_EQ(doc.pages.size(), c.perPage.size()) << c.lines << " lines";
        int next = 0;
        for (int p = 0; p < doc.pages.size(); ++p) {
            const ReportPage& page = doc.pages.at(p);
            const auto body = page.findAll("txtRiepilogo");
            EXPECT_EQ(body.size(), c.perPage.at(p)) << c.lines << " lines, page " << p;
            // Body lines start right under the 8 mm title on the first page and at the top on
            // later pages, each one kLine below the last.
            double y = p == 0 ? 8 : 0;
            for (const ReportObject* o : body) {
                EXPECT_EQ(o->text, lines.at(next++));
                EXPECT_NEAR(o->rect.y(), y, 1e-6);
                EXPECT_NEAR(o->rect.height(), kLine, 1e-9);
                EXPECT_EQ(o->rect.x(), 3);
                EXPECT_LE(o->rect.bottom(), 190 + 1e-6);
                y += kLine;
            }
            // The title prints only on the first page and the footer only on the last.
            EXPECT_EQ(page.find("txtTitolo") != nullptr, p == 0);
            const bool last = p == doc.pages.size() - 1;
            EXPECT_EQ(page.find("txtPagina") != nullptr, last);
            if (last) {
                // When the last page holds lines, the footer band starts after them plus the
                // 10-unit tail; on a page of its own it starts at the top. In both cases its text
                // sits 2 mm into the band.
                const double footerTop = body.isEmpty() ? 0 : y + 10 * kMm;
                EXPECT_NEAR(page.find("txtPagina")->rect.y(), footerTop + 2, 1e-6);
                EXPECT_LE(page.find("txtPagina")->rect.bottom(), 190);
            }
        }
        // Every line is printed exactly once, in order, across all pages.
        EXPECT_EQ(next, c.lines);
    }
}
