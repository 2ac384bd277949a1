/*
 * Holds the rules that the deadline card, the alarm, the lists and the exports share. The yearly
 * archive is found from a four-digit year and read with the deadline layout. Month names turn into
 * two-digit numbers through a single lower-case table. Imminence compares the due date and the
 * days of notice with today. A card's list line and its sort code are built from its fields.
 */
#include "deadlines/Scadenze.h"
#include "common/dates.h"
#include "common/listline.h"
#include "common/text.h"

namespace Scadenze {

QString YearPath(const QDate& date) { return DeadlineArchivePath(date.toString(QStringLiteral("yyyy"))); }

CardArchive YearArchive(const QString& path) { return CardArchive::atPath(path, ScadenzaLayout()); }

// Any string other than four characters that read as a number is refused, including a trimmed year
// that has surrounding blanks.
bool IsYearText(const QString& year) { return year.size() == 4 && IsStrANumber(year); }

const QStringList& MonthItems()
{
    static const QStringList items = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
        QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre"),
    };
    return items;
}

QString MonthName(int month)
{
    if (month < 1 || month > 12) return QString();
    // Lower case, so that MonthNumber can match any mix of capitals against these names.
    return LowerCase(MonthItems()[month - 1]);
}

QString MonthNumber(const QString& monthText)
{
    const QString m = Trim(LowerCase(monthText));
    for (int i = 1; i <= 12; ++i)
        if (m == MonthName(i)) return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return QString();
}

Imminence ImminenceOf(const CardRecord& r, const QDate& today)
{
    // The column positions are looked up once, on the first call, and reused for every card.
    static const int data = ScadenzaLayout().indexOf(QStringLiteral("DataScadenza"));
    static const int avviso = ScadenzaLayout().indexOf(QStringLiteral("Avviso"));
    QDate due;
    bool ok = false;
    const int notice = Trim(r.value(avviso)).toInt(&ok, 10);
    if (!ParseDate(Trim(r.value(data)), due) || !ok) return Imminence::Unreadable;
    // The window runs from due minus notice to due, both ends included: due 10/03 with 5 days of
    // notice is imminent from 05/03 to 10/03; a negative notice starts the window after the due
    // date, so the card is never imminent.
    return due.addDays(-notice) <= today && today <= due ? Imminence::Imminent : Imminence::NotImminent;
}

const ListLineFormat& LineFormat()
{
    static const ListLineFormat line(ScadenzaLayout(),
        {LineJoined("Marca", "Modello", 28), LineSeparator(QStringLiteral("  Targa: ")), LineColumn("Targa", 12),
         LineSeparator(QStringLiteral("  Data: ")), LineColumn("DataScadenza", 10),
         LineSeparator(QStringLiteral("  Ora: ")), LineColumn("Ora", 5), LineSeparator(QStringLiteral("  ")),
         LineColumn("Conducente", 28), LineSeparator(QStringLiteral("  Tel. ")), LineColumn("Recapito", 14),
         LineSeparator(QStringLiteral("  ")), LineLast("Manutenzione")});
    return line;
}

QString Line(const CardRecord& r) { return LineFormat().build(r); }

QString Code(const CardRecord& r)
{
    auto v = [&r](const char* f) { return Trim(r.value(QLatin1String(f))); };
    // The parts are joined with no separator, so the codes sort correctly only while each part
    // keeps a fixed width.
    return MidStr(v("DataScadenza"), 4, 2) + v("Giorno") + v("OreApp") + v("MinutiApp");
}

}  // namespace Scadenze
