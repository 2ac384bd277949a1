#include "common/xls.h"
#include "common/cp1252.h"
#include "common/threads.h"
#include "common/wholefile.h"
#include <QFileDevice>
#include <array>
#include <cstdint>
#include <cstring>
#include <fcntl.h>

namespace {
constexpr qsizetype kChunk = 1 << 20;
// How much written data the writeback is started for at a time.
constexpr qint64 kWritebackBytes = qint64(8) << 20;
// From this many rows the markup is built by several threads, each taking kRowsPerPart rows of
// a batch at a time, the batches written in order.
constexpr int kParallelFromRows = 4096;
constexpr int kRowsPerPart = 1024;

// The characters a cell text cannot hold as they are: the file is markup.
constexpr auto kMarkup = [] {
    std::array<bool, 256> t{};
    t['&'] = t['<'] = t['>'] = true;
    return t;
}();

// Whether one of the eight bytes of w is "&", "<" or ">".
inline bool HasMarkup(std::uint64_t w)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    // Whether a byte of v is zero.
    const auto zeroByte = [](std::uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
    // "<" and ">" differ only in bit 1.
    return zeroByte(w ^ (ones * '&')) || zeroByte((w | (ones * 2)) ^ (ones * '>'));
}

// Collects the file's bytes and hands them to the device in large chunks (all of them stay in
// memory when there is no device).
class Out {
public:
    explicit Out(QIODevice* device) : m_device(device) { m_buf.resize(kChunk); }

    void raw(const char* s, qsizetype n)
    {
        if (n <= 0) return;
        char* p = room(n);
        std::memcpy(p, s, std::size_t(n));
        m_pos += n;
    }
    template <qsizetype N>
    void lit(const char (&s)[N]) { raw(s, N - 1); }
    void number(int n)
    {
        const QByteArray b = QByteArray::number(n);
        raw(b.constData(), b.size());
    }

    // The text without leading and trailing blanks and control characters, in Windows-1252, with
    // "&", "<" and ">" written as entities so the cell shows them as typed.
    void text(QStringView s)
    {
        const QChar* d = s.constData();
        qsizetype b = 0, e = s.size();
        while (b < e && d[b].unicode() <= 32) ++b;
        while (e > b && d[e - 1].unicode() <= 32) --e;
        char* p = room(kEntityBytes * (e - b));
        for (qsizetype i = b; i < e; ++i) {
            const char16_t u = d[i].unicode();
            if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
                p = byte(p, char(u));
            } else {
                // A surrogate pair is one character the code page cannot hold.
                if (QChar::isHighSurrogate(u) && i + 1 < e && d[i + 1].isLowSurrogate()) ++i;
                *p++ = ToCp1252Char(QChar(u));
            }
        }
        m_pos = p - m_buf.data();
    }

    // The same for text already in Windows-1252, copied eight bytes at a time where they hold
    // no markup character.
    void bytes(QByteArrayView s)
    {
        const auto* d = reinterpret_cast<const unsigned char*>(s.data());
        qsizetype b = 0, e = s.size();
        while (b < e && d[b] <= 32) ++b;
        while (e > b && d[e - 1] <= 32) --e;
        char* p = room(kEntityBytes * (e - b));
        qsizetype i = b;
        for (; i + 8 <= e; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, d + i, 8);
            if (!HasMarkup(w)) {
                std::memcpy(p, &w, 8);
                p += 8;
                continue;
            }
            for (int k = 0; k < 8; ++k) p = byte(p, char(d[i + k]));
        }
        for (; i < e; ++i) p = byte(p, char(d[i]));
        m_pos = p - m_buf.data();
    }

    void cell(const XlsText& t)
    {
        if (t.encoded)
            bytes(t.cp1252);
        else
            text(t.text);
    }

    void finish()
    {
        if (m_device) spill();
    }
    // What another Out collected, after what this one holds: handed to the device as it is.
    void put(const Out& part)
    {
        if (!m_device) return raw(part.data(), part.size());
        spill();
        if (part.size() > 0 && m_device->write(part.data(), part.size()) != part.size())
            throw XlsError("write failed");
        m_written += part.size();
        startWriteback();
    }
    // What was collected (no device), and forgetting it while keeping the buffer.
    const char* data() const { return m_buf.constData(); }
    qsizetype size() const { return m_pos; }
    void clear() { m_pos = 0; }
    QByteArray take()
    {
        m_buf.resize(m_pos);
        return std::move(m_buf);
    }

private:
    // The longest entity a character becomes.
    static constexpr qsizetype kEntityBytes = 5;
    static char* entity(char* p, char c)
    {
        const char* e = c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
        while (*e) *p++ = *e++;
        return p;
    }
    // One byte of Windows-1252 text.
    static char* byte(char* p, char c)
    {
        if (kMarkup[static_cast<unsigned char>(c)]) return entity(p, c);
        *p++ = c;
        return p;
    }

    // Space for n more bytes at the end.
    char* room(qsizetype n)
    {
        if (m_pos + n > m_buf.size()) {
            if (m_device) spill();
            if (m_pos + n > m_buf.size()) m_buf.resize(qMax(m_pos + n, m_buf.size() * 2));
        }
        return m_buf.data() + m_pos;
    }
    void spill()
    {
        if (m_pos > 0 && m_device->write(m_buf.constData(), m_pos) != m_pos) throw XlsError("write failed");
        m_written += m_pos;
        m_pos = 0;
        startWriteback();
    }
    // Asks the system to start putting what was written so far on the disk, so the sync at the
    // end waits for the last part only.
    void startWriteback()
    {
#ifdef __linux__
        auto* file = qobject_cast<QFileDevice*>(m_device);
        if (!file || m_written - m_started < kWritebackBytes || !file->flush()) return;
        ::sync_file_range(file->handle(), m_started, m_written - m_started, SYNC_FILE_RANGE_WRITE);
        m_started = m_written;
#endif
    }

    QIODevice* m_device;
    QByteArray m_buf;
    qsizetype m_pos = 0;
    qint64 m_written = 0;  // handed to the device
    qint64 m_started = 0;  // of which the writeback was started
};

// Rows from .. to - 1 of n columns.
void writeRows(Out& o, int n, int from, int to, const XlsCell& cell)
{
    for (int r = from; r < to; ++r) {
        o.lit("<tr>");
        for (int c = 0; c < n; ++c) {
            if (c == 0)
                o.lit("<td class=\"txt\" style=\"text-align: left;\">");
            else
                o.lit("</td><td class=\"txt\" style=\"text-align: left;\">");
            o.cell(cell(r, c));
        }
        if (n > 0) o.lit("</td>");
        o.lit("</tr>");
    }
}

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
    // Every cell is text: spreadsheet programs keep "00184" and "01234567890" as typed only
    // through a class with this number format (they ignore x:str and inline styles for it).
    o.lit("<style>.txt { mso-number-format:\"\\@\"; }</style>");
    o.lit("</head><body><table x:str>");

    o.lit("<tr>");
    for (const XlsColumn& c : columns) {
        o.lit("<td class=\"txt\" style=\"text-align: left; font-weight: bold;\" width=");
        o.number(c.width);
        o.lit(">");
        o.text(c.title);
        o.lit("</td>");
    }
    o.lit("</tr>");

    const int n = int(columns.size());
    const int threads = rows >= kParallelFromRows ? Processors() : 1;
    if (threads == 1) {
        writeRows(o, n, 0, rows, cell);
    } else {
        // Two sets of parts: while the threads build the rows of one batch into one set, the
        // calling thread hands the batch before it to the device.
        const int perBatch = threads * kRowsPerPart;
        const int batches = (rows + perBatch - 1) / perBatch;
        std::vector<Out> parts;
        parts.reserve(std::size_t(2 * threads));
        for (int t = 0; t < 2 * threads; ++t) parts.emplace_back(nullptr);
        const auto set = [&](int batch, int t) -> Out& { return parts[std::size_t((batch % 2) * threads + t)]; };
        for (int batch = 0; batch <= batches; ++batch) {
            RunParts(threads + 1, [&](int t) {
                if (t == 0) {
                    if (batch > 0)
                        for (int u = 0; u < threads; ++u) o.put(set(batch - 1, u));
                    return;
                }
                if (batch == batches) return;
                Out& part = set(batch, t - 1);
                part.clear();
                const int from = batch * perBatch + (t - 1) * kRowsPerPart;
                writeRows(part, n, qMin(from, rows), qMin(from + kRowsPerPart, rows), cell);
            });
        }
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
    WholeFile file(path);
    if (!file.open()) throw XlsError("cannot create " + path.toStdString());
    // An exception leaves the temporary file to WholeFile, which removes it.
    Out o(file.device());
    writeSheet(o, worksheet, columns, rows, cell);
    if (!file.commit()) throw XlsError("cannot write " + path.toStdString());
}
