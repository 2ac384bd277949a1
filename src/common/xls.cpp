#include "common/xls.h"
#include "common/cp1252.h"
#include <QSaveFile>

namespace {
constexpr qsizetype kChunk = 1 << 20;

// Collects the file's bytes and hands them to the device in large chunks (all of them stay in
// memory when there is no device).
class Out {
public:
    explicit Out(QIODevice* device) : m_device(device) { m_buf.reserve(kChunk + 4096); }

    void raw(const char* s, qsizetype n)
    {
        m_buf.append(s, n);
        spill();
    }
    template <qsizetype N>
    void lit(const char (&s)[N]) { raw(s, N - 1); }
    void number(int n) { raw(QByteArray::number(n)); }
    void raw(const QByteArray& b) { raw(b.constData(), b.size()); }

    // The text without leading and trailing blanks and control characters, in Windows-1252.
    void text(const QString& s)
    {
        const QChar* d = s.constData();
        qsizetype b = 0, e = s.size();
        while (b < e && d[b].unicode() <= 32) ++b;
        while (e > b && d[e - 1].unicode() <= 32) --e;
        const qsizetype at = m_buf.size();
        m_buf.resize(at + (e - b));
        char* p = m_buf.data() + at;
        qsizetype n = 0;
        for (qsizetype i = b; i < e; ++i) {
            const char16_t u = d[i].unicode();
            if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
                p[n++] = char(u);
            } else {
                // A surrogate pair is one character the code page cannot hold.
                if (QChar::isHighSurrogate(u) && i + 1 < e && d[i + 1].isLowSurrogate()) ++i;
                p[n++] = ToCp1252Char(QChar(u));
            }
        }
        m_buf.resize(at + n);
        spill();
    }

    void finish()
    {
        if (m_device) write();
    }
    QByteArray take() { return std::move(m_buf); }

private:
    void spill()
    {
        if (m_device && m_buf.size() >= kChunk) write();
    }
    void write()
    {
        if (m_device->write(m_buf) != m_buf.size()) throw XlsError("write failed");
        m_buf.clear();
    }

    QIODevice* m_device;
    QByteArray m_buf;
};

void writeSheet(Out& o, const QString& worksheet, const std::vector<XlsColumn>& columns, int rows,
                const XlsCell& cell)
{
    o.lit("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
          "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
          "xmlns=\"http://www.w3.org/TR/REC-html40\">");
    o.lit("<head>");
    o.lit("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
    o.lit("<!--[if gte mso 9]><xml>");
    o.lit("<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>");
    o.lit("<x:Name>");
    o.text(worksheet);
    o.lit("</x:Name>");
    o.lit("<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
          "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>");
    o.lit("<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
          "<x:ProtectScenarios>False</x:ProtectScenarios>");
    o.lit("</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
          "</xml><![endif]-->");
    o.lit("</head><body><table x:str>");

    o.lit("<tr>");
    for (const XlsColumn& c : columns) {
        o.lit("<td style=\"text-align: left; font-weight: bold;\" width=");
        o.number(c.width);
        o.lit(">");
        o.text(c.title);
        o.lit("</td>");
    }
    o.lit("</tr>");

    const int n = int(columns.size());
    for (int r = 0; r < rows; ++r) {
        o.lit("<tr>");
        for (int c = 0; c < n; ++c) {
            o.lit("<td style=\"text-align: left;\">");
            o.text(cell(r, c));
            o.lit("</td>");
        }
        o.lit("</tr>");
    }
    o.lit("</table></body></html>");
    o.finish();
}
}  // namespace

QByteArray XlsBytes(const QString& worksheet, const std::vector<XlsColumn>& columns, int rows,
                    const XlsCell& cell)
{
    Out o(nullptr);
    writeSheet(o, worksheet, columns, rows, cell);
    return o.take();
}

void WriteXls(const QString& path, const QString& worksheet, const std::vector<XlsColumn>& columns,
              int rows, const XlsCell& cell)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw XlsError("cannot create " + path.toStdString());
    // An exception leaves the temporary file to QSaveFile, which removes it.
    Out o(&file);
    writeSheet(o, worksheet, columns, rows, cell);
    if (!file.commit()) throw XlsError("cannot write " + path.toStdString());
}
