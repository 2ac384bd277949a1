#include "common/ui/PlainTip.h"
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QToolTip>
#include <QWidget>

namespace {
// Room kept free between the tip's text and either side of the screen; the tip's own frame and
// margins take less.
constexpr int kScreenMargin = 24;

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Breaks one paragraph into lines no wider than width.
class LineBreaker {
public:
    LineBreaker(const QFont& font, int width) : m_fm(font), m_width(width) {}

    QStringList lines(const QString& paragraph)
    {
        m_lines.clear();
        m_line.clear();
        const int n = int(paragraph.size());
        int i = 0;
        while (i < n) {
            // A word, with the blanks before it when it starts the paragraph.
            int j = i;
            while (j < n && IsBlank(paragraph[j])) ++j;
            while (j < n && !IsBlank(paragraph[j])) ++j;
            place(paragraph.mid(i, j - i));
            int k = j;
            while (k < n && IsBlank(paragraph[k])) ++k;
            if (k == n) {
                // Blanks at the end show as typed, so they take room.
                if (k > j) place(paragraph.mid(j, k - j));
                break;
            }
            // Blanks between words stay on the line before a break, where they take no room.
            m_line += paragraph.mid(j, k - j);
            i = k;
        }
        m_lines << m_line;
        return m_lines;
    }

private:
    bool fits(const QString& text) const { return m_fm.horizontalAdvance(text) <= m_width; }

    void place(QString piece)
    {
        if (fits(m_line + piece)) {
            m_line += piece;
            return;
        }
        if (!m_line.isEmpty()) m_lines << m_line;
        // A piece too wide for a line of its own fills lines as far as it fits, a character at least.
        while (!fits(piece)) {
            const int take = longestFit(piece);
            m_lines << piece.left(take);
            piece = piece.mid(take);
        }
        m_line = piece;
    }

    // The most characters of text, whole graphemes, that fit a line; at least one grapheme.
    int longestFit(const QString& text) const
    {
        QList<int> ends;
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) ends << int(at);
        if (ends.isEmpty()) return int(text.size());
        int low = 0;  // ends[low] is taken whatever its width
        int high = int(ends.size()) - 1;
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (fits(text.left(ends[mid])))
                low = mid;
            else
                high = mid - 1;
        }
        return ends[low];
    }

    QFontMetrics m_fm;
    int m_width;
    QStringList m_lines;
    QString m_line;
};
}  // namespace

QString PlainTipText(const QString& value, const QFont& font, int width)
{
    LineBreaker breaker(font, width);
    QStringList lines;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    for (const QString& paragraph : value.split(lineEnd)) lines << breaker.lines(paragraph);
    for (QString& line : lines) line = line.toHtmlEscaped();
    // Markup of our own, so that Qt takes the whole as rich text: the value's own characters are
    // all escaped, its blanks kept by the paragraph's white-space.
    return QStringLiteral("<p style='white-space:pre'>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
}

void ShowPlainTip(const QPoint& pos, const QString& value, QWidget* w, const QRect& rect)
{
    if (value.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // The screen the tip shows on, as QToolTip chooses it.
    QScreen* screen = QGuiApplication::screenAt(pos);
    if (!screen && w) screen = w->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() - 2 * kScreenMargin : 640;
    QToolTip::showText(pos, PlainTipText(value, QToolTip::font(), qMax(1, room)), w, rect,
                       w ? w->toolTipDuration() : -1);
}

