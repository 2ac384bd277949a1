#include "common/cp1252.h"
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// Code points of the bytes 0x80..0x9F.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}

QChar FromCp1252Char(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F) return QChar(kHigh[b - 0x80]);
    return QChar(b);
}

char ToCp1252Char(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return char(0x80 + i);
    return '?';
}

bool FitsCp1252(QChar c) { return c == u'?' || ToCp1252Char(c) != '?'; }

bool FitsCp1252(QStringView s)
{
    for (QChar c : s)
        if (!FitsCp1252(c)) return false;
    return true;
}

QByteArray ToCp1252(const QString& s)
{
    QByteArray out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A surrogate pair is one character the code page cannot hold.
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
        out.append(ToCp1252Char(c));
    }
    return out;
}

namespace {
// True when some byte of data lies in 0x80..0x9F, eight bytes at a time.
bool hasC1Byte(const unsigned char* b, int size)
{
    constexpr quint64 ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL, top3 = 0xE0E0E0E0E0E0E0E0ULL;
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 w;
        std::memcpy(&w, b + i, 8);
        const quint64 v = (w & top3) ^ highs;  // a zero byte where the byte was 0x80..0x9F
        if ((v - ones) & ~v & highs) return true;
    }
    for (; i < size; ++i)
        if ((b[i] & 0xE0) == 0x80) return true;
    return false;
}
}

QString FromCp1252(const char* data, int size)
{
    // Latin-1 widening is the fast path; only 0x80..0x9F differ from it.
    QString s = QString::fromLatin1(data, size);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(data);
    if (hasC1Byte(b, size)) {
        QChar* d = s.data();
        for (int i = 0; i < size; ++i)
            if ((b[i] & 0xE0) == 0x80) d[i] = QChar(kHigh[b[i] - 0x80]);
    }
    return s;
}

QChar* WidenCp1252(const char* data, qsizetype size, QChar* out)
{
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    auto* d = reinterpret_cast<char16_t*>(out);
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time: widened with zeros, then the few in 0x80..0x9F mended.
    const __m128i zero = _mm_setzero_si128(), top3 = _mm_set1_epi8(char(0xE0)), c1 = _mm_set1_epi8(char(0x80));
    for (; i + 16 <= size; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8), _mm_unpackhi_epi8(v, zero));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, top3), c1)))
            for (qsizetype k = i; k < i + 16; ++k)
                if ((b[k] & 0xE0) == 0x80) d[k] = kHigh[b[k] - 0x80];
    }
#endif
    for (; i < size; ++i) d[i] = (b[i] & 0xE0) == 0x80 ? kHigh[b[i] - 0x80] : char16_t(b[i]);
    return out + size;
}
