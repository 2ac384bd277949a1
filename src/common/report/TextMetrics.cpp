/*
 * Measures text in millimetres for the report layout. A Measurer picks one width source per font:
 * for Courier, Courier New, Arial and Helvetica, a table of the 256 WinAnsi character widths of
 * the matching standard font, read once per font name through libharu and then kept in a cache;
 * for any other family, Qt's font metrics at a 1000-pixel size. Both sources give advances in
 * thousandths of the font size, which advance scales by the point size and 25.4/72 to millimetres.
 * TextWidthMm sums the advances, and FitText stops at the first character that overflows.
 */
#include "common/report/TextMetrics.h"
#include "common/cp1252.h"
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <array>
#include <optional>
#include <hpdf.h>

namespace report {

namespace {

// One typographic point, 1/72 inch, in millimetres.
constexpr double kPointMm = 25.4 / 72.0;

// Case-insensitive, so "courier new" matches as well.
bool IsCourier(const QString& family)
{
    return family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0;
}

// Families measured with the standard font tables; Type1FontName maps Arial to Helvetica.
bool HasType1Metrics(const QString& family)
{
    return IsCourier(family) || family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String("Helvetica"), Qt::CaseInsensitive) == 0;
}

// The error handler of the throwaway lookup document does nothing; a failure shows only through
// the null checks in Type1Widths.
void HPDF_STDCALL IgnoreError(HPDF_STATUS, HPDF_STATUS, void*) {}

// Widths of the 256 WinAnsi characters of a standard font, in thousandths of the font size.
using WidthTable = std::array<double, 256>;

const WidthTable& Type1Widths(const QByteArray& fontName)
{
    static QHash<QByteArray, WidthTable> cache;
    auto it = cache.find(fontName);
    if (it != cache.end()) return *it;
    // Zero-filled, so when the document or the font cannot be made, every character measures 0 and
    // that table is still cached.
    WidthTable table{};
    HPDF_Doc doc = HPDF_New(IgnoreError, nullptr);
    if (doc) {
        HPDF_Font font = HPDF_GetFont(doc, fontName.constData(), "WinAnsiEncoding");
        if (font) {
            for (int b = 0; b < 256; ++b) {
                const HPDF_BYTE c = HPDF_BYTE(b);
                table[size_t(b)] = HPDF_Font_TextWidth(font, &c, 1).width;
            }
        }
        // The document is needed only for the lookup; the widths are already in table when it is
        // freed.
        HPDF_Free(doc);
    }
    return *cache.insert(fontName, table);
}

// Advance of one character in mm.
class Measurer {
public:
    explicit Measurer(const FontStyle& font) : m_font(font)
    {
        if (HasType1Metrics(font.family)) {
            m_table = &Type1Widths(Type1FontName(font));
        } else {
            QFont f(font.family);
            f.setBold(font.bold);
            // At 1000 pixels, horizontalAdvance comes out in thousandths of the em, the same unit
            // as the Type 1 table, so advance scales both alike; without hinting the widths are
            // not rounded to the pixel grid.
            f.setPixelSize(1000);
            f.setHintingPreference(QFont::PreferNoHinting);
            m_metrics.emplace(f);
        }
    }
    double advance(QChar c) const
    {
        // The character is turned into its CP1252 byte to index the table. For example, a 600-unit
        // glyph at 10 pt gives 600 * 10 / 1000 * 25.4 / 72, about 2.117 mm.
        if (m_table)
            return (*m_table)[size_t(static_cast<unsigned char>(ToCp1252Char(c)))] * m_font.points / 1000.0 * kPointMm;
        return m_metrics->horizontalAdvance(c) * m_font.points / 1000.0 * kPointMm;
    }

private:
    FontStyle m_font;
    const WidthTable* m_table = nullptr;
    std::optional<QFontMetricsF> m_metrics;
};

}  // namespace

// Any family that is not Courier, including one measured with platform metrics, maps to Helvetica.
QByteArray Type1FontName(const FontStyle& font)
{
    if (IsCourier(font.family)) return font.bold ? "Courier-Bold" : "Courier";
    return font.bold ? "Helvetica-Bold" : "Helvetica";
}

// Sums the characters one by one with no kerning, so an empty text measures 0.
double TextWidthMm(const FontStyle& font, const QString& text)
{
    const Measurer m(font);
    double w = 0;
    for (QChar c : text) w += m.advance(c);
    return w;
}

QString FitText(const FontStyle& font, const QString& text, double widthMm)
{
    const Measurer m(font);
    double w = 0;
    for (int i = 0; i < text.size(); ++i) {
        w += m.advance(text.at(i));
        // The 1e-9 tolerance lets a text exactly as wide as widthMm fit despite rounding. The cut
        // falls before the overflowing character, and when that character is the low half of a
        // surrogate pair its high half goes too. Example: advances 2, 2, 2 into 5 mm reach 6 at i
        // = 2, so the first two characters are returned.
        if (w > widthMm + 1e-9) return text.left(text.at(i).isLowSurrogate() ? i - 1 : i);
    }
    return text;
}

// Replaces character for character, so the length is kept: "a\r\nb" becomes "a  b".
QString OneLine(const QString& text)
{
    QString s = text;
    for (QChar& c : s)
        if (c.unicode() < 32 || c.unicode() == 127) c = QLatin1Char(' ');
    return s;
}

}  // namespace report
