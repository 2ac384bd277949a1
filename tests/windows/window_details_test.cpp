/*
 * Checks how the card windows look and how they answer the pointer. The hint line panInfo must
 * empty over background such as labels, frames, the export grid and its header, stay as it is over
 * fields, and show a command's hint over that command. Help titles must fit whole above their
 * text, and the captions of picture commands in one group must share a letter height. A hint too
 * wide for the line must be drawn whole in a smaller size. Pixel checks either compare the shown
 * line with a plain label rebuilt with the same look, or measure the white caption pixels in a
 * command's picture.
 */
#include "OpenCard.h"
#include "Shown.h"
#include "TestSupport.h"
#include "common/HelpTexts.h"
#include "common/ui/CardFrame.h"
#include "common/ui/Guida.h"
#include "common/ui/PictureCommand.h"
#include "customers/Clienti.h"
#include "deadlines/Scadenzario.h"
#include "fleet/Flotta.h"
#include "shell/Avvio.h"
#include "suppliers/ExpFornitori.h"
#include "suppliers/Fornitori.h"
#include "warehouse/Magazzino.h"
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {
class WindowDetails : public ProgramFixture {};

// A card window's name, used to label the failure trace, and a factory that opens that window.
struct CardCase {
    const char* name;
    std::function<std::shared_ptr<QWidget>()> make;
};

// The hint test walks these card windows, calling make to open a new one on each pass.
const CardCase kCards[] = {
    {"frmFornitori", [] { return OpenCard<TfrmFornitori, &frmFornitori>(); }},
    {"frmMagazzino", [] { return OpenCard<TfrmMagazzino, &frmMagazzino>(); }},
    {"frmFlotta", [] { return OpenCard<TfrmFlotta, &frmFlotta>(); }},
    {"frmClienti", [] { return OpenCard<TfrmClienti, &frmClienti>(); }},
    {"frmScadenzario",
     [] { return OpenCard<TfrmScadenzario, &frmScadenzario>(); }},
};

// A point of w that lies on w itself, not on one of its children; none: a null point.
QPoint BarePoint(QWidget* w)
{
    // Scans every third pixel, starting one pixel inside the edges, and returns the first point
    // where childAt finds no child. Because x and y start at 1, a found point is never (0,0), so
    // the null QPoint can mean none found. A fully covered widget, or one 2 pixels or less wide or
    // high, yields the null point.
    const QRect r = w->rect();
    for (int y = r.top() + 1; y < r.bottom(); y += 3)
        for (int x = r.left() + 1; x < r.right(); x += 3)
            if (!w->childAt(QPoint(x, y))) return QPoint(x, y);
    return QPoint();
}

// A plain label of the hint line's size, frame, margins, colours and alignment, showing text in
// font f as Qt draws a label: what the hint line must look like on the screen.
QImage PlainLabelShowing(const QLabel* line, const QString& text, const QFont& f)
{
    // The label copies every property of the line that changes how it paints, so only the font and
    // the text can differ. Plain text format keeps the hint from being read as rich text.
    QLabel l;
    l.setTextFormat(Qt::PlainText);
    l.setFrameStyle(line->frameStyle());
    l.setLineWidth(line->lineWidth());
    l.setContentsMargins(line->contentsMargins());
    l.setMargin(line->margin());
    l.setAlignment(line->alignment());
    l.setPalette(line->palette());
    l.setAutoFillBackground(line->autoFillBackground());
    l.setFont(f);
    l.setText(text);
    l.resize(line->size());
    // The conversion gives the compared image a fixed pixel format, whatever grab returns.
    return l.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the pointer can rest on in a card window and that is only background: its labels
// (captions, the hint line, the position, the pictures) and its frames.
std::vector<QWidget*> Backgrounds(QWidget* window)
{
    std::vector<QWidget*> out;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisible() || qobject_cast<PictureCommand*>(c)) continue;
        const QMetaObject* m = c->metaObject();
        // The meta-object must be exactly QLabel or QFrame, so subclasses such as the text edits,
        // which derive from QFrame, are left out. Hidden widgets cannot take the pointer.
        if (m == &QLabel::staticMetaObject || m == &QFrame::staticMetaObject) out.push_back(c);
    }
    return out;
}
}  // namespace

TEST_F(WindowDetails, HintLineEmptiesWhenThePointerMovesOverAnyBackground)
{
    for (const CardCase& c : kCards) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QWidget> w = c.make();
        ASSERT_TRUE(ShowCard(w.get(), false));
        auto* line = w->findChild<QLabel*>(QStringLiteral("panInfo"));
        ASSERT_TRUE(line);
        const std::vector<QWidget*> backgrounds = Backgrounds(w.get());
        // Counting the caption labels reached makes the test fail if Backgrounds stops finding the
        // captions, instead of passing with nothing checked.
        int captions = 0;
        for (QWidget* b : backgrounds) {
            const QPoint at = BarePoint(b);
            // A background wholly covered by its children cannot take the pointer, so it is
            // skipped.
            if (at.isNull()) continue;
            if (auto* l = qobject_cast<QLabel*>(b); l && l->text().endsWith(QLatin1Char(':'))) ++captions;
            // The line is reset before each move, so an empty line afterwards shows that this move
            // emptied it.
            line->setText(CardFrame::kStartHint);
            QTest::mouseMove(b, at);
            const auto* label = qobject_cast<QLabel*>(b);
            EXPECT_EQ(line->text(), QString())
                << b->objectName().toStdString() << " " << (label ? label->text().toStdString() : std::string());
        }
        EXPECT_GE(captions, 10);
        // The hint line itself, and the fields, which change nothing.
        line->setText(CardFrame::kStartHint);
        QTest::mouseMove(line, line->rect().center());
        EXPECT_EQ(line->text(), QString());
        auto* note = w->findChild<QWidget*>(QStringLiteral("txtNote"));
        ASSERT_TRUE(note);
        line->setText(CardFrame::kStartHint);
        QTest::mouseMove(note, note->rect().center());
        // Over a field the line is left as it was.
        EXPECT_EQ(line->text(), CardFrame::kStartHint);
        // A command still writes its hint when the pointer comes to it from a caption.
        auto* save = w->findChild<PictureCommand*>(QStringLiteral("cmdSalva"));
        ASSERT_TRUE(save);
        QTest::mouseMove(save, save->rect().center());
        EXPECT_EQ(line->text(), QStringLiteral("Salva la scheda corrente in archivio."));
        QTest::mouseMove(w.get(), QPoint(2, 2));
    }
}

TEST_F(WindowDetails, ExportHintLineEmptiesOverItselfTheGridAndItsHeader)
{
    TfrmExpFornitori w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* line = w.findChild<QLabel*>(QStringLiteral("panInfo"));
    ASSERT_TRUE(line);
    auto* grid = w.findChild<QTableView*>(QStringLiteral("grdRecords"));
    ASSERT_TRUE(grid);
    auto* header = grid->horizontalHeader()->viewport();
    // Each pair is a widget and a point on it: the line, the header and grid viewports near their
    // right ends, the command frame's corner and the window's corner. Before each move the line
    // gets a non-empty text, so the clearing can be seen.
    const std::pair<QWidget*, QPoint> backgrounds[] = {
        {line, line->rect().center()},
        {header, QPoint(header->width() - 40, header->height() / 2)},
        {grid->viewport(), QPoint(grid->viewport()->width() - 40, 30)},
        {w.findChild<QWidget*>(QStringLiteral("shpComandi")), QPoint(4, 4)},
        {&w, QPoint(2, 2)},
    };
    for (const auto& [b, at] : backgrounds) {
        ASSERT_TRUE(b);
        line->setText(QStringLiteral("Esportazione archivio in Microsoft Excel."));
        QTest::mouseMove(b, at);
        EXPECT_EQ(line->text(), QString()) << b->objectName().toStdString();
    }
}

TEST_F(WindowDetails, EveryHelpTitleShowsWholeAboveItsText)
{
    const std::vector<HelpText> topics = RegisteredHelp();
    // The test also requires that this particular title was among the topics checked.
    bool longest = false;
    for (const HelpText& t : topics) {
        SCOPED_TRACE(t.title.toStdString());
        longest = longest || t.title == "Esportazione archivio Scadenzario Manutenzioni in Microsoft Excel.";
        TfrmGuida g;
        g.lblTitolo->setText(t.title);
        g.txtGuida->setPlainText(JoinHelpParagraphs(t.paragraphs));
        g.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
        const QRect room = g.lblTitolo->contentsRect();
        // The 10000-pixel height leaves wrapping unbounded, so needed is the size of the title
        // wrapped to the label's content width. Both its width and its height must fit the content
        // rectangle.
        const QRect needed = g.lblTitolo->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                                                     Qt::TextWordWrap, t.title);
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
        // Below the title, the text keeps most of its room, and nothing leaves the window.
        EXPECT_LT(g.lblTitolo->geometry().bottom(), g.txtGuida->geometry().top());
        EXPECT_GE(g.txtGuida->height(), 300);
        EXPECT_TRUE(g.rect().contains(g.txtGuida->geometry()));
        EXPECT_LT(g.txtGuida->geometry().bottom(), g.btnChiudi->geometry().top());
        g.close();
    }
    EXPECT_TRUE(longest);
}

namespace {
// The height in pixels of a picture's caption's first letter (white on the coloured tile): the
// rows of the first run of columns that hold caption pixels.
int FirstLetterHeight(const QPixmap& picture)
{
    // ARGB32 lets pixelColor report alpha. A pixel counts as caption only when it is nearly opaque
    // white, with every channel above 200.
    const QImage img = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    auto lettered = [&](int x, int y) {
        const QColor c = img.pixelColor(x, y);
        return c.alpha() > 200 && c.red() > 200 && c.green() > 200 && c.blue() > 200;
    };
    auto columnHas = [&](int x) {
        for (int y = 0; y < img.height(); ++y)
            if (lettered(x, y)) return true;
        return false;
    };
    // Columns without caption pixels are skipped; then top and bottom are taken over the first
    // unbroken run of columns that have some. E.g. white pixels from row 10 to row 17 give 17 - 10
    // + 1 = 8. With no caption pixel at all, top stays at the image height and bottom at -1, so
    // the result is at most 0.
    int x = 0;
    while (x < img.width() && !columnHas(x)) ++x;
    int top = img.height(), bottom = -1;
    for (; x < img.width() && columnHas(x); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (lettered(x, y)) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    return bottom - top + 1;
}
}  // namespace

TEST_F(WindowDetails, OneColumnOfCommandsLettersAtOneSize)
{
    auto w = OpenCard<TfrmScadenzario, &frmScadenzario>();
    std::vector<int> heights;
    for (const char* name : {"cmdNuovo", "cmdDuplica", "cmdImporta", "cmdSalva", "cmdTrova", "cmdStampa", "cmdEsporta",
                             "cmdDaConfermare", "cmdDaEffettuare", "cmdEffettuate", "cmdGuida", "cmdEsci"}) {
        auto* c = w->findChild<PictureCommand*>(QLatin1String(name));
        ASSERT_TRUE(c) << name;
        heights.push_back(FirstLetterHeight(c->pixmap()));
    }
    // All twelve captions must be at least 6 pixels high and within 1 pixel of each other.
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_GE(*low, 6);
    EXPECT_LE(*high - *low, 1);
    // The start panel's two calendar buttons alike.
    EXPECT_EQ(FirstLetterHeight(w->btnGiorno->pixmap()), FirstLetterHeight(w->btnMese->pixmap()));
    EXPECT_EQ(w->btnGiorno->size(), w->btnMese->size());
}

TEST_F(WindowDetails, StartScreenCaptionsLetterAtOneSize)
{
    TfrmAvvio start;
    std::vector<int> heights;
    for (const char* name : {"btnAutomezzi", "btnClienti", "btnFornitori", "btnMagazzino", "btnInventario",
                             "btnScadenzario"}) {
        auto* c = start.findChild<PictureCommand*>(QLatin1String(name));
        ASSERT_TRUE(c) << name;
        heights.push_back(FirstLetterHeight(c->pixmap()));
    }
    // The six start-screen captions must be at least 8 pixels high and within 1 pixel of each
    // other.
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_GE(*low, 8);
    EXPECT_LE(*high - *low, 1);
}

TEST_F(WindowDetails, CustomerRecontactBoxIsBoldVerdana)
{
    auto w = OpenCard<TfrmClienti, &frmClienti>();
    auto* box = w->findChild<QCheckBox*>(QStringLiteral("chkRicontatta"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Da ricontattare"));
    EXPECT_EQ(box->font().family(), QStringLiteral("Verdana"));
    EXPECT_TRUE(box->font().bold());
    auto* caption = w->findChild<QLabel*>(QStringLiteral("lblNote"));
    ASSERT_TRUE(caption);
    // The box's size is tied to the note caption rather than to a fixed number.
    EXPECT_EQ(box->font().pointSize(), caption->font().pointSize());
}

TEST_F(WindowDetails, HintTooLongForANarrowWindowShowsWholeInASmallerSize)
{
    auto w = OpenCard<TfrmMagazzino, &frmMagazzino>();
    w->resize(1000, 713);  // the card at its narrowest
    ASSERT_TRUE(ShowCard(w.get(), false));
    auto* line = w->findChild<QLabel*>(QStringLiteral("panInfo"));
    auto* scorpora = w->findChild<QWidget*>(QStringLiteral("btnScorpora"));
    ASSERT_TRUE(line && scorpora);
    QTest::mouseMove(scorpora, scorpora->rect().center());
    const QString hint = line->text();
    ASSERT_TRUE(hint.endsWith(QStringLiteral("aliquota IVA indicata."))) << hint.toStdString();
    // The room is the content width less the margin on both sides.
    const int room = line->contentsRect().width() - 2 * line->margin();
    const QFont own = line->font();
    ASSERT_GT(QFontMetrics(own).horizontalAdvance(hint), room) << "the line is wide enough already";
    // The largest size of the line's font, down to 8 points, in which the whole hint fits.
    QFont fitting = own;
    // The size steps down one point at a time and stops at 8 even if the hint still does not fit,
    // which the next assertion then rejects. E.g. a 10-point font whose hint first fits at 9
    // points gives 9.
    while (fitting.pointSize() > 8 && QFontMetrics(fitting).horizontalAdvance(hint) > room)
        fitting.setPointSize(fitting.pointSize() - 1);
    ASSERT_LE(QFontMetrics(fitting).horizontalAdvance(hint), room);
    // The screen shows the whole hint in that size, not the start of it in the line's own.
    EXPECT_EQ(ShownImage(line), PlainLabelShowing(line, hint, fitting)) << fitting.pointSize();
    // A hint that fits shows in the line's own size.
    line->setText(CardFrame::kStartHint);
    EXPECT_EQ(ShownImage(line), PlainLabelShowing(line, CardFrame::kStartHint, own));
}
