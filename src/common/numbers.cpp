/*
 * Reads and writes the cards' number texts, which use a decimal comma and never group digits.
 * ParseNumber checks the grammar itself, rewrites the number with a decimal point and lets
 * strtod_l in the C locale convert it. ReadWhole walks the same grammar digit by digit, so whole
 * numbers round exactly without passing through a double. PlainNumber goes the other way through
 * std::to_chars at 15 significant digits. The field-exit functions chain these: a blank text
 * becomes zero, a number is rounded and written back, and a result that does not fit leaves the
 * text as it was.
 */
#include "common/numbers.h"
#include "common/text.h"
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The C locale, whatever the process's numeric locale is.
locale_t cLocale()
{
    // Made once, on first use, and kept for the life of the process; strtod_l then reads '.' as
    // the decimal point even when the process locale uses a comma.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

}  // namespace

bool ParseNumber(const QString& text, double& value)
{
    int i = 0, n = int(text.size());
    while (i < n && text[i] == u' ') ++i;
    while (n > i && text[n - 1] == u' ') --n;

    std::string ascii;  // the same number with a decimal point
    ascii.reserve(std::size_t(n - i));
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ascii += char(text[i++].unicode());
    int digits = 0;
    bool comma = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            ascii += char(c.unicode());
            ++digits;
        } else if (c == u',' && !comma) {
            ascii += '.';
            comma = true;
        } else {
            break;
        }
    }
    // A sign or comma with no digit, such as "-,", is rejected here.
    if (digits == 0) return false;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ascii += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) ascii += char(text[i++].unicode());
        int expDigits = 0;
        for (; i < n && isDigit(text[i]); ++i, ++expDigits) ascii += char(text[i].unicode());
        if (expDigits == 0) return false;
    }
    if (i != n) return false;

    const double v = strtod_l(ascii.c_str(), nullptr, cLocale());
    // strtod_l gives HUGE_VAL for "1E400", which is caught here; an underflow such as "1E-400"
    // comes back finite and is accepted.
    if (!std::isfinite(v)) return false;  // too large for a double
    value = v;
    return true;
}

double StrToNumber(const QString& text)
{
    double v = 0;
    if (!ParseNumber(text, v)) throw NumberError("not a number: " + text.toStdString());
    return v;
}

QString PlainNumber(double x)
{
    if (!std::isfinite(x)) throw NumberError("not a finite number");
    // -0.0 compares equal to 0, so it is written "0" here and never gets a minus sign.
    if (x == 0) return QStringLiteral("0");

    // d.dddddddddddddde±x: the 15 significant digits and the exponent after rounding.
    char buf[64];
    // Precision 14 after the point gives 15 significant digits, rounded by to_chars: 2/3 becomes
    // "6.66666666666667e-01".
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    const std::string s(buf, res.ptr);
    const bool negative = s[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t e = s.find('e');
    // The leading digit plus the 14 digits after the point, skipping the point itself:
    // "666666666666667" for 2/3, with exponent -1.
    std::string digits = s.substr(start, 1) + s.substr(start + 2, e - start - 2);
    const int exponent = std::atoi(s.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent < 0) {
        // An exponent e below zero puts -e-1 zeros after "0,": 9E-6 has exponent -6, so five zeros
        // come before the "9".
        out += "0," + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else {
        // The number of digits before the comma. 123.45 has exponent 2, so three digits, giving
        // "123,45"; 1E15 has the one digit "1" padded with fifteen zeros.
        const std::size_t whole = std::size_t(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + "," + digits.substr(whole);
        }
    }
    return QString::fromLatin1(out.c_str());
}

WholeRead ReadWhole(const QString& text, qint64& value)
{
    int i = 0, n = int(text.size());
    while (i < n && text[i] == u' ') ++i;
    while (n > i && text[n - 1] == u' ') --n;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    // The digits without the comma, and how many of them stand before the decimal point.
    std::string digits;
    // Counts the digits left of the decimal point, leading zeros included until they are stripped
    // below.
    long long point = 0;
    bool comma = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            digits += char(c.unicode());
            if (!comma) ++point;
        } else if (c == u',' && !comma) {
            comma = true;
        } else {
            break;
        }
    }
    if (digits.empty()) return WholeRead::NotANumber;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool down = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) down = text[i++] == u'-';
        long long exponent = 0;
        int expDigits = 0;
        for (; i < n && isDigit(text[i]); ++i, ++expDigits)
            exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), 1000000000LL);  // far enough
        if (expDigits == 0) return WholeRead::NotANumber;
        point += down ? -exponent : exponent;
    }
    if (i != n) return WholeRead::NotANumber;

    // Leading zeros are removed and point moves with them: "0,004" leaves digits "4" with point
    // -2, which adds no whole part and rounds nothing, giving 0. "-0" empties digits and gives 0
    // with no sign.
    const std::size_t lead = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, lead);
    point -= static_cast<long long>(lead);
    if (digits.empty()) {
        value = 0;
        return WholeRead::Ok;
    }

    // The whole part, and whether the rest rounds it away from zero: halves upward, so a half
    // does for a positive number and more than a half is needed for a negative one.
    std::uint64_t whole = 0;
    bool away = false;
    if (point > 0) {
        // Twenty or more whole digits are beyond the uint64 range; nineteen still fit, and the
        // range check below decides those.
        if (point > 19) return WholeRead::TooLarge;  // at least 1E19, beyond 64 bits
        for (long long k = 0; k < point; ++k) {
            // Positions past the stored digits count as zeros, so digits "15" with point 4 give
            // 1500.
            const int d = k < static_cast<long long>(digits.size()) ? digits[std::size_t(k)] - '0' : 0;
            whole = whole * 10 + std::uint64_t(d);
        }
    }
    // Rounding looks at the first digit after the point; with point 0 the value is below 1, and
    // that digit is digits[0].
    if (point >= 0 && std::size_t(point) < digits.size()) {
        const char first = digits[std::size_t(point)];
        const bool moreThanHalf =
            first > '5' || (first == '5' && digits.find_first_not_of('0', std::size_t(point) + 1) != std::string::npos);
        // For "-2,5" the first digit is 5 with nothing after it, so the negative number stays -2,
        // while "2,5" becomes 3, as floor(x + 0.5) would give.
        away = negative ? moreThanHalf : first >= '5';
    }
    if (away) ++whole;

    constexpr std::uint64_t kMax = std::uint64_t(std::numeric_limits<qint64>::max());
    // A negative result may reach 2^63, the size of the qint64 minimum; the unsigned 0 - whole
    // then wraps to exactly that value.
    if (whole > kMax + (negative ? 1 : 0)) return WholeRead::TooLarge;
    value = negative ? qint64(0 - whole) : qint64(whole);
    return WholeRead::Ok;
}

double Rounder(double x, int n)
{
    long double f = 1;
    // For n <= 0 the loop does not run and f stays 1. Rounder(1.23456, 4) is floor(12345.6 + 0.5)
    // / 10000 = 1.2346.
    for (int i = 0; i < n; ++i) f *= 10;
    const long double t = static_cast<long double>(x) * f + 0.5L;
    return static_cast<double>(std::floor(t) / f);
}

QString FixDecimals(const QString& text)
{
    QString s = text;
    // A text with no comma gets ",00", so "12" becomes "12,00" and "" becomes ",00", which the
    // steps below turn into "0,00".
    if (!s.contains(u',')) s += QStringLiteral(",00");
    const QString t = Trim(s);
    // Catches a comma alone, with or without blanks around it, which already held a comma and so
    // got nothing appended.
    if (t.isEmpty() || t == QStringLiteral(",")) s = QStringLiteral("0,00");
    if (s.startsWith(u',')) s = QStringLiteral("0") + Trim(s);
    if (s.endsWith(u',')) s = Trim(s) + QStringLiteral("00");
    const QString tail = RightStr(s, 2);
    // A single digit after the comma gets one zero, so "0,5" becomes "0,50"; two or more decimals
    // pass unchanged.
    if (tail.size() == 2 && tail[0] == u',' && isDigit(tail[1])) s = Trim(s) + QStringLiteral("0");
    return s;
}

bool IsBlankNumber(const QString& text)
{
    const QString t = Trim(text);
    int i = 0;
    // At most one sign, then at most one comma, in that order: "-," is blank, while ",-" is not.
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    if (i < t.size() && t[i] == u',') ++i;
    return i == t.size();
}

QString MoneyExit(const QString& text)
{
    if (IsBlankNumber(text)) return QStringLiteral("0,00");
    double v = 0;
    // Only texts with a digit reach this point; one that still breaks the grammar, such as "1.5",
    // falls back to "0,00".
    if (!ParseNumber(text, v)) return QStringLiteral("0,00");
    const double r = Rounder(v, 4);
    if (!std::isfinite(r)) return QStringLiteral("0,00");
    return FixDecimals(PlainNumber(r));
}

QString WholeExit(const QString& text)
{
    if (IsBlankNumber(text)) return QStringLiteral("0");
    qint64 v = 0;
    switch (ReadWhole(text, v)) {
    case WholeRead::Ok:
        return QString::number(v);
    case WholeRead::NotANumber:
        return QStringLiteral("0");
    // A number beyond 64 bits leaves the switch, and the text is returned unchanged rather than
    // approximated.
    case WholeRead::TooLarge:
        break;
    }
    return text;
}

QString MoneyExit(const QString& text, int capacity)
{
    const QString money = MoneyExit(text);
    // When the text is too long with its decimals, it is parsed again and the rounded number is
    // tried without FixDecimals. If even that is too long, or the text is not a number, the
    // original text is kept.
    if (money.size() <= capacity) return money;
    double v = 0;
    if (ParseNumber(text, v)) {
        const double r = Rounder(v, 4);
        if (std::isfinite(r)) {
            const QString plain = PlainNumber(r);
            if (plain.size() <= capacity) return plain;
        }
    }
    return text;
}

QString WholeExit(const QString& text, int capacity)
{
    const QString whole = WholeExit(text);
    return whole.size() <= capacity ? whole : text;
}
