/*
 * Keeps a replaceable clock behind Now and Today, sets the process-wide Italian locale without
 * group separators, and formats and strictly parses day-first dates. setClock stores a function in
 * a function-local static, and Now uses the system time while that function is empty.
 */
#include "common/dates.h"
#include <QLocale>

namespace {
std::function<QDateTime()>& clockFn()
{
    // A function-local static, so it exists before its first use from any file; empty means the
    // system clock.
    static std::function<QDateTime()> c;
    return c;
}
}

void setClock(std::function<QDateTime()> c) { clockFn() = std::move(c); }

QDateTime Now() { return clockFn() ? clockFn()() : QDateTime::currentDateTime(); }

QDate Today() { return Now().date(); }

void SetProcessFormats()
{
    // Day first, four-digit year, decimal comma, whatever the system's regional settings say.
    QLocale it(QLocale::Italian, QLocale::Italy);
    it.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(it);
}

QString DateText(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QString TimeText(const QTime& t) { return t.toString(QStringLiteral("hh:mm:ss")); }

bool ParseDate(const QString& text, QDate& date)
{
    // Slashes sit at fixed positions: in "05/03/2024" they are at 2 and 5, with digits at 0-1, 3-4
    // and 6-9.
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/') return false;
    auto number = [&](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            const QChar c = text[i];
            // Any non-digit makes the number -1, which the range check below rejects.
            if (c < u'0' || c > u'9') return -1;
            v = v * 10 + (c.unicode() - u'0');
        }
        return v;
    };
    const int day = number(0, 2), month = number(3, 2), year = number(6, 4);
    if (day < 1 || month < 1 || year < 1) return false;
    // QDate(2024, 4, 31) is invalid, so isValid rejects impossible days.
    const QDate d(year, month, day);
    if (!d.isValid()) return false;
    date = d;
    return true;
}

bool IsDate(const QString& text)
{
    QDate d;
    return ParseDate(text, d);
}
