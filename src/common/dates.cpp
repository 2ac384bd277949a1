#include "common/dates.h"
#include <QLocale>

namespace {
std::function<QDateTime()>& clockFn()
{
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
