/*
 * Exports the deadlines of the calendar date's month from the archive of that date's year,
 * comparing the month name and year texts rather than the stored date.
 */
#include "deadlines/ExpMensili.h"
#include "common/dates.h"
#include "common/record.h"
#include "common/text.h"
#include "deadlines/Scadenze.h"

TfrmExpMensili::TfrmExpMensili(QWidget* parent)
    : EsportaScadenze(
          PeriodSetup(QStringLiteral(" Scadenze del mese"), QStringLiteral("Scadenze_Mensili.xls"),
                      QStringLiteral("Scadenze del mese")),
          [] { return Scadenze::YearPath(CalendarDate()); },
          [](const CardRecord& r) {
              // The month name in any case and the year; the day plays no part.
              const QDate d = CalendarDate();
              // For a calendar date in month 3, a card passes when its Mese, trimmed and lowered,
              // equals MonthName(3) and its Anno equals the date's four-digit year.
              return LowerCase(Trim(r.value(QStringLiteral("Mese")))) == Scadenze::MonthName(d.month()) &&
                     Trim(r.value(QStringLiteral("Anno"))) == d.toString(QStringLiteral("yyyy"));
          },
          parent)
{
    setObjectName(QStringLiteral("frmExpMensili"));
}
