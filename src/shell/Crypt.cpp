/*
 * Scrambles text with a 16-bit rolling key: the low byte of each character is XORed with the key's
 * high byte and written as two hex digits. The key is then advanced from that output byte.
 * Unscrambling reads the hex pairs back and repeats the same key sequence.
 */
#include "shell/Crypt.h"
#include <vector>

namespace {
// Both directions advance the key from the output byte, so Desencripta can rebuild every key from
// the bytes it reads. The arithmetic wraps at 16 bits.
std::uint16_t nextKey(std::uint16_t key, unsigned b)
{
    return std::uint16_t((b + key) * TCryptKeys::Multiplier + TCryptKeys::Addend);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}
}

QString TCrypt::Encripta(const QString& text)
{
    static const char digits[] = "0123456789ABCDEF";
    QString result;
    result.reserve(text.size() * 2);
    std::uint16_t key = TCryptKeys::InitialKey;
    for (QChar c : text) {
        const unsigned b = (c.unicode() & 0xFFu) ^ (key >> 8);
        result += QLatin1Char(digits[b >> 4]);
        result += QLatin1Char(digits[b & 0xF]);
        key = nextKey(key, b);
    }
    return result;
}

QString TCrypt::Desencripta(const QString& stored)
{
    // Integer division drops a trailing odd digit, so five digits give two characters.
    const int pairs = int(stored.size() / 2);
    std::vector<unsigned> bytes(pairs);
    for (int i = 0; i < pairs; ++i) {
        const int hi = hexDigit(stored[2 * i]);
        const int lo = hexDigit(stored[2 * i + 1]);
        if (hi < 0 || lo < 0)
            throw CryptConversionError("'" + stored.mid(2 * i, 2).toStdString() + "' is not a valid hexadecimal value");
        bytes[i] = unsigned(hi * 16 + lo);
    }
    QString result;
    result.reserve(pairs);
    std::uint16_t key = TCryptKeys::InitialKey;
    for (unsigned b : bytes) {
        // Result characters always fall in 0..255, since b and the key's high byte both fit in 8
        // bits.
        result += QChar(char16_t(b ^ (key >> 8)));
        key = nextKey(key, b);
    }
    return result;
}
