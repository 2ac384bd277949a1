/*
 * String helpers that follow the program's own rules: blanks are codes up to 32, case folding is
 * ASCII only, and MidStr counts positions from 1.
 */
#include "common/text.h"

namespace {
// Tabs, newlines and every other control character count as blanks, along with the space.
bool isBlank(QChar c) { return c.unicode() <= 32; }
}

QString Trim(const QString& s)
{
    int b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    // Returns s itself when there is nothing to strip.
    return (b == 0 && e == s.size()) ? s : s.mid(b, e - b);
}

QString UpperCase(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return r;
}

QString LowerCase(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return r;
}

QString LeftStr(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }

QString RightStr(const QString& s, int n) { return n <= 0 ? QString() : s.right(n); }

QString MidStr(const QString& s, int start, int count)
{
    if (count <= 0) return QString();
    // A start below 1 counts as 1, so MidStr("abc", 0, 2) gives "ab".
    if (start < 1) start = 1;
    if (start > s.size()) return QString();
    return s.mid(start - 1, count);
}

bool IsStrANumber(const QString& s)
{
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString PadCut(const QString& value, int width)
{
    if (width <= 0) return QString();
    QString t = Trim(value);
    // PadCut(" ab ", 4) gives "ab  "; PadCut("abcdef", 4) gives "abcd".
    if (t.size() >= width) return t.left(width);
    return t + QString(width - t.size(), QLatin1Char(' '));
}
