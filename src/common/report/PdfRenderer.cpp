/*
 * Converts a ReportDocument into PDF bytes with libharu. PdfBytes creates the document with an
 * error handler that records the first failure and sets the information fields. It then hands each
 * page to a PdfWriter, which sizes the PDF page from the paper and draws each item: the logo as
 * raw RGB pixels, lines as strokes, and texts as filled, clipped cells holding one aligned line of
 * WinAnsi text. The finished document is saved to libharu's memory stream and read back into a
 * QByteArray. Any recorded error gives an empty result.
 */
#include "common/report/PdfRenderer.h"
#include "common/cp1252.h"
#include "common/report/Logo.h"
#include "common/report/TextMetrics.h"
#include <cmath>
#include <hpdf.h>
#include <memory>
#include <vector>

namespace report {

PdfInfo pdfScheda()
{
    // The fields follow PdfInfo's order: title, subject, author, creator.
    return {QStringLiteral("Scheda informativa"), QStringLiteral("Scheda informativa"),
            QStringLiteral("Drellan"), QStringLiteral("Drellan")};
}

namespace {

// About 2.835 points per millimetre, so 10 mm is 28.35 pt.
constexpr double kPt = 72.0 / 25.4;      // points per millimetre
constexpr double kLogoDpmm = 12;         // logo pixels per millimetre (about 300 dpi)

// libharu calls this on each error. Keeping only the first lets PdfBytes test one status after
// each page and after saving.
void HPDF_STDCALL RecordError(HPDF_STATUS error, HPDF_STATUS, void* data)
{
    HPDF_STATUS* first = static_cast<HPDF_STATUS*>(data);
    if (*first == HPDF_OK) *first = error;
}

// Frees the libharu document when the unique_ptr goes out of scope, including on each early return
// of PdfBytes.
struct DocDeleter {
    void operator()(HPDF_Doc d) const { HPDF_Free(d); }
};

class PdfWriter {
public:
    PdfWriter(const ReportDocument& doc, HPDF_Doc pdf) : m_doc(doc), m_pdf(pdf) {}

    void page(const ReportPage& page)
    {
        const QSizeF paper = m_doc.page.paperSize();
        m_page = HPDF_AddPage(m_pdf);
        // When no page could be added, the page's items are skipped, since every drawing call
        // needs m_page.
        if (!m_page) return;
        HPDF_Page_SetWidth(m_page, HPDF_REAL(paper.width() * kPt));
        HPDF_Page_SetHeight(m_page, HPDF_REAL(paper.height() * kPt));
        // Kept for box, which turns top-down millimetres into bottom-up PDF points.
        m_height = paper.height() * kPt;
        for (const ReportObject& item : page.items) {
            switch (item.kind) {
            case ObjectKind::Picture: picture(item); break;
            case ObjectKind::Line: line(item); break;
            case ObjectKind::Text: text(item); break;
            }
        }
    }

private:
    // Rectangle in points, origin at the bottom-left corner of the paper.
    struct Box {
        double x, y, w, h;
    };
    Box box(const QRectF& r) const
    {
        const double m = m_doc.page.margin;
        // PDF y counts up from the bottom, so the rectangle's bottom edge plus the margin is
        // measured down from the paper's top. For example, the logo cell has top 3 and height 13,
        // and with margin 10 its bottom lies 26 mm, or 73.7 pt, below the top.
        return {(r.x() + m) * kPt, m_height - (r.bottom() + m) * kPt, r.width() * kPt, r.height() * kPt};
    }

    void setFill(const QColor& c) { HPDF_Page_SetRGBFill(m_page, HPDF_REAL(c.redF()), HPDF_REAL(c.greenF()), HPDF_REAL(c.blueF())); }

    void picture(const ReportObject& item)
    {
        // At 12 pixels per millimetre the 17 × 13 mm logo cell becomes 204 × 156 pixels.
        const QSize px(qMax(1, int(std::lround(item.rect.width() * kLogoDpmm))),
                       qMax(1, int(std::lround(item.rect.height() * kLogoDpmm))));
        const QImage img = LogoImage(px).convertToFormat(QImage::Format_RGB888);
        std::vector<HPDF_BYTE> raw;
        raw.reserve(size_t(px.width()) * size_t(px.height()) * 3);
        // Qt pads each scanline to a multiple of 4 bytes. Copying only width × 3 bytes per row
        // hands libharu tightly packed RGB rows.
        for (int y = 0; y < img.height(); ++y) {
            const uchar* line = img.constScanLine(y);
            raw.insert(raw.end(), line, line + size_t(img.width()) * 3);
        }
        HPDF_Image image = HPDF_LoadRawImageFromMem(m_pdf, raw.data(), HPDF_UINT(img.width()),
                                                    HPDF_UINT(img.height()), HPDF_CS_DEVICE_RGB, 8);
        if (!image) return;
        const Box b = box(item.rect);
        HPDF_Page_DrawImage(m_page, image, HPDF_REAL(b.x), HPDF_REAL(b.y), HPDF_REAL(b.w), HPDF_REAL(b.h));
    }

    void line(const ReportObject& item)
    {
        const Box b = box(item.rect);
        // b.y is the bottom in PDF coordinates, so b.y + b.h is the rectangle's top edge, the same
        // edge the painter draws lines on.
        const double y = b.y + b.h;
        HPDF_Page_SetLineWidth(m_page, HPDF_REAL(kLineWidthMm * kPt));
        HPDF_Page_SetRGBStroke(m_page, HPDF_REAL(item.color.redF()), HPDF_REAL(item.color.greenF()),
                               HPDF_REAL(item.color.blueF()));
        HPDF_Page_MoveTo(m_page, HPDF_REAL(b.x), HPDF_REAL(y));
        HPDF_Page_LineTo(m_page, HPDF_REAL(b.x + b.w), HPDF_REAL(y));
        HPDF_Page_Stroke(m_page);
    }

    void text(const ReportObject& item)
    {
        const Box b = box(item.rect);
        if (item.fill.isValid()) {
            setFill(item.fill);
            HPDF_Page_Rectangle(m_page, HPDF_REAL(b.x), HPDF_REAL(b.y), HPDF_REAL(b.w), HPDF_REAL(b.h));
            HPDF_Page_Fill(m_page);
        }
        // A filled cell with no text, such as the caption of an unused row, still shows its
        // colour.
        if (item.text.isEmpty()) return;
        HPDF_Font font = HPDF_GetFont(m_pdf, Type1FontName(item.font).constData(), "WinAnsiEncoding");
        if (!font) return;
        const QByteArray bytes = ToCp1252(item.text);
        const double size = item.font.points;
        // Font metrics are in thousandths of the font size, so they are scaled to points here.
        const double ascent = HPDF_Font_GetAscent(font) * size / 1000.0;
        const double descent = HPDF_Font_GetDescent(font) * size / 1000.0;   // below zero
        const double gx = kGapXMm * kPt, gy = kGapYMm * kPt;

        HPDF_Page_GSave(m_page);
        HPDF_Page_Rectangle(m_page, HPDF_REAL(b.x), HPDF_REAL(b.y), HPDF_REAL(b.w), HPDF_REAL(b.h));
        HPDF_Page_Clip(m_page);
        // Clip followed by EndPath makes the rectangle the clipping area without painting it;
        // GRestore at the end removes the clip again.
        HPDF_Page_EndPath(m_page);
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, font, HPDF_REAL(size));
        // Measured after SetFontAndSize because the width depends on the page's current font and
        // size.
        const double width = HPDF_Page_TextWidth(m_page, bytes.constData());
        double x = b.x + gx;
        // Centring ignores the horizontal gaps; left and right alignment keep one gap from the
        // edge.
        if (item.align & Qt::AlignHCenter) x = b.x + (b.w - width) / 2;
        else if (item.align & Qt::AlignRight) x = b.x + b.w - gx - width;
        double baseline = b.y + b.h - gy - ascent;
        // With an ascent of 7 pt and a descent of −2 pt, the centred baseline sits 2.5 pt below
        // the cell's middle, which centres the ascent-to-descent span. Top alignment puts the
        // ascender one gap below the top.
        if (item.align & Qt::AlignVCenter) baseline = b.y + b.h / 2 - (ascent + descent) / 2;
        else if (item.align & Qt::AlignBottom) baseline = b.y + gy - descent;
        setFill(item.color);
        HPDF_Page_TextOut(m_page, HPDF_REAL(x), HPDF_REAL(baseline), bytes.constData());
        HPDF_Page_EndText(m_page);
        HPDF_Page_GRestore(m_page);
    }

    const ReportDocument& m_doc;
    HPDF_Doc m_pdf;
    HPDF_Page m_page = nullptr;
    double m_height = 0;
};

}  // namespace

QByteArray PdfBytes(const ReportDocument& doc, const PdfInfo& info)
{
    HPDF_STATUS error = HPDF_OK;
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocDeleter> pdf(HPDF_New(RecordError, &error));
    if (!pdf) return QByteArray();
    HPDF_SetCompressionMode(pdf.get(), HPDF_COMP_NONE);
    HPDF_SetPageMode(pdf.get(), HPDF_PAGE_MODE_USE_NONE);
    HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_TITLE, ToCp1252(info.title).constData());
    HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_SUBJECT, ToCp1252(info.subject).constData());
    HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_AUTHOR, ToCp1252(info.author).constData());
    HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_CREATOR, ToCp1252(info.creator).constData());

    PdfWriter writer(doc, pdf.get());
    for (const ReportPage& page : doc.pages) {
        writer.page(page);
        if (error != HPDF_OK) return QByteArray();
    }
    // Saving can itself record an error through the handler, so both the return value and the
    // recorded status are checked.
    if (HPDF_SaveToStream(pdf.get()) != HPDF_OK || error != HPDF_OK) return QByteArray();

    QByteArray out;
    // Rewinds the memory stream so reading starts at the first byte.
    HPDF_ResetStream(pdf.get());
    for (;;) {
        char buf[16384];
        HPDF_UINT32 n = sizeof buf;
        const HPDF_STATUS st = HPDF_ReadFromStream(pdf.get(), reinterpret_cast<HPDF_BYTE*>(buf), &n);
        out.append(buf, int(n));
        // Each read's bytes are appended before its status is tested, so the last partial chunk at
        // end of stream is kept.
        if (st == HPDF_STREAM_EOF || n == 0) break;
        if (st != HPDF_OK) return QByteArray();
    }
    return out;
}

}  // namespace report
