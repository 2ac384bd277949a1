#pragma once
#include "common/archive.h"
#include "common/record.h"
#include <QDate>
#include <QString>
#include <QStringList>

class ListLineFormat;

// The yearly deadline archives and the rules that the card, the alarm, the lists and the
// exports share.
namespace Scadenze {

// The archive of the year of a date (four digits) in the program folder.
QString YearPath(const QDate& date);
// The yearly archive at a full path (an empty or relative path throws ArchiveError when used).
CardArchive YearArchive(const QString& path);

// True when year is exactly four digits (the only years Apri accepts).
bool IsYearText(const QString& year);

// The month items of the card, "Gennaio" to "Dicembre".
const QStringList& MonthItems();
// "01" to "12" for a month name in any mix of capitals (A-Z folded, trimmed); empty otherwise.
QString MonthNumber(const QString& monthText);
// The lower-case month name of month 1-12 ("gennaio" ...); empty otherwise.
QString MonthName(int month);

// How a card stands against today: d - n <= today <= d, where d is the due date "dd/mm/yyyy"
// and n the days of notice; flags and time play no part. A card whose date or notice does not
// read is Unreadable.
enum class Imminence { Imminent, NotImminent, Unreadable };
Imminence ImminenceOf(const CardRecord& r, const QDate& today);
inline bool IsImminent(const CardRecord& r, const QDate& today)
{
    return ImminenceOf(r, today) == Imminence::Imminent;
}

// The line of a card in the search and the three lists: brand and model, plate, date, time,
// owner, contact in columns, then the maintenance type whole.
QString Line(const CardRecord& r);
const ListLineFormat& LineFormat();

// The sort code of the filtered exports: the month digits of the due date, then day, hour and
// minutes.
QString Code(const CardRecord& r);

}  // namespace Scadenze
