// Any text as the password store's INI text, with any section, key and value: reading never
// fails, and a written value reads back as written (trimmed) from the edited text.
#include "common/ini.h"
#include <cstdint>
#include <cstdlib>

namespace {
// The next piece of the input, up to a NUL byte.
QByteArray piece(const char*& p, const char* end)
{
    const char* start = p;
    while (p < end && *p != '\0') ++p;
    QByteArray out(start, p - start);
    if (p < end) ++p;
    return out;
}

// Without the blanks and control characters at both ends, as the reader trims.
QByteArray trimmed(const QByteArray& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return s.mid(b, e - b);
}

bool plain(const QByteArray& s, bool isValue)
{
    for (char c : s) {
        if (c == '\r' || c == '\n' || (!isValue && (c == '[' || c == ']' || c == '=' || c == ';' || c == '#')))
            return false;
    }
    return true;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* p = reinterpret_cast<const char*>(data);
    const char* end = p + size;
    const QByteArray section = piece(p, end);
    const QByteArray key = piece(p, end);
    const QByteArray value = piece(p, end);
    const QByteArray text(p, end - p);

    IniReadValue(text, section, key);
    const QByteArray edited = IniWriteValue(text, section, key, value);
    // A name that the format can hold, and a value without line breaks, read back what was written.
    if (!section.isEmpty() && !key.isEmpty() && trimmed(section) == section && trimmed(key) == key &&
        plain(section, false) && plain(key, false) && plain(value, true)) {
        if (IniReadValue(edited, section, key) != trimmed(value)) std::abort();
    }
    return 0;
}
