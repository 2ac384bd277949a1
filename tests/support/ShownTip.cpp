/*
 * Reads the visible tooltip back from the label window Qt shows it in. Its text is laid out again
 * in a QTextDocument with the label's font, line room and wrap mode, which recovers the lines as
 * shown, the widest line and any styling. TipOver clears any earlier tip, raises a new one with a
 * help event and reads it. ShowsAsTyped collects every mismatch with a typed value into one
 * failure.
 */
#include "ShownTip.h"
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextFrame>
#include <QTextList>
#include <QToolTip>
#include <cmath>

namespace {
// Qt's tooltip window is a private QLabel subclass. It is found among the top-level widgets by its
// class name, and only a visible one counts.
QLabel* TipLabel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return qobject_cast<QLabel*>(w);
    return nullptr;
}

// What of the document shows other than as plain text.
QStringList Styled(const QTextDocument& doc)
{
    QStringList styled;
    // Tables and other frames become child frames of the root frame, so any child frame marks the
    // tip as not plain.
    if (!doc.rootFrame()->childFrames().isEmpty()) styled << QStringLiteral("a frame (a table, a missing picture)");
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.textList()) styled << QStringLiteral("a list");
        if (b.blockFormat().headingLevel() > 0) styled << QStringLiteral("a heading");
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            const QString what = QLatin1Char('"') + f.text() + QStringLiteral("\" ");
            if (c.isImageFormat()) styled << what + QStringLiteral("an image");
            if (c.fontWeight() > QFont::Normal) styled << what + QStringLiteral("bold");
            if (c.fontItalic()) styled << what + QStringLiteral("italic");
            if (c.fontUnderline() || c.fontStrikeOut()) styled << what + QStringLiteral("underlined or struck");
            if (c.isAnchor()) styled << what + QStringLiteral("a link");
            // Any of these properties set on the fragment, whatever its value, counts as a font or
            // colour of its own.
            for (int p : {int(QTextFormat::FontPointSize), int(QTextFormat::FontPixelSize),
                          int(QTextFormat::FontSizeAdjustment), int(QTextFormat::FontFamilies),
                          int(QTextFormat::ForegroundBrush), int(QTextFormat::BackgroundBrush)})
                if (c.hasProperty(p)) styled << what + QStringLiteral("in a font or colour of its own");
        }
    }
    return styled;
}
}  // namespace

ShownTip CurrentTip()
{
    ShownTip tip;
    QLabel* label = QToolTip::isVisible() ? TipLabel() : nullptr;
    if (!label) return tip;
    tip.shown = true;
    tip.geometry = label->frameGeometry();
    tip.screen = label->screen()->geometry();
    const QString text = label->text();
    EXPECT_EQ(text, QToolTip::text());
    const Qt::TextFormat format = label->textFormat();
    // AutoText follows Qt::mightBeRichText, as the label does, so text that looks like markup is
    // laid out as HTML.
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    // Laid out as the label lays it out: in its font and width, wrapped at blanks where it wraps.
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setDocumentMargin(0);
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    doc.setDefaultTextOption(option);
    if (rich)
        doc.setHtml(text);
    else
        doc.setPlainText(text);
    // The line room is the contents width less the margin on both sides and any positive indent.
    // For example, a contents width of 200 with margin 4 and indent -1 leaves 192 px.
    tip.room = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
    doc.setTextWidth(tip.room);
    // idealWidth forces every block to be laid out, so each block's QTextLayout has its lines
    // before they are read.
    doc.idealWidth();  // lays the whole document out
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // A no-break space shows as a blank.
            tip.lines << b.text()
                             .mid(line.textStart(), line.textLength())
                             .remove(QChar::LineSeparator)
                             .replace(QChar::Nbsp, QLatin1Char(' '));
            // The natural width is rounded up, so a line of 191.2 px counts as 192 and still fits
            // a room of 192.
            tip.widestLine = qMax(tip.widestLine, int(std::ceil(line.naturalTextWidth())));
        }
    }
    tip.styled = Styled(doc);
    return tip;
}

ShownTip TipOver(QWidget* w, QPoint at)
{
    // Hiding the tip first, and waiting up to 2 s for it to go, ensures the tip read afterwards
    // comes from this event and not from an earlier one.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) {
        ADD_FAILURE() << "a tooltip stays";
        return ShownTip();
    }
    QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &help);
    return CurrentTip();
}

::testing::AssertionResult ShowsAsTyped(const ShownTip& tip, const QString& value)
{
    if (!tip.shown) return ::testing::AssertionFailure() << "no tooltip shows";
    // Every check runs even after one fails, so a single failure message lists all the ways the
    // tip differs.
    auto failure = ::testing::AssertionFailure();
    bool failed = false;
    // No-break spaces count as blanks here, as in the recorded lines. The lines are joined with no
    // separator, so a wrapped tip still matches the unwrapped value.
    if (tip.text() != QString(value).replace(QChar::Nbsp, QLatin1Char(' '))) {
        failure << "it shows \"" << tip.lines.join(QStringLiteral("\u23CE")).toStdString() << "\"; ";
        failed = true;
    }
    if (!tip.styled.isEmpty()) {
        failure << "not plain: " << tip.styled.join(QStringLiteral(", ")).toStdString() << "; ";
        failed = true;
    }
    if (tip.widestLine > tip.room) {
        failure << "a line of " << tip.widestLine << " px is cut to " << tip.room << " px; ";
        failed = true;
    }
    if (!tip.screen.contains(tip.geometry)) {
        failure << "the tip at " << tip.geometry.x() << "," << tip.geometry.y() << " " << tip.geometry.width() << "x"
                << tip.geometry.height() << " leaves the screen of " << tip.screen.width() << "x"
                << tip.screen.height() << "; ";
        failed = true;
    }
    if (failed) return failure << "value \"" << value.toStdString() << "\"";
    return ::testing::AssertionSuccess();
}
