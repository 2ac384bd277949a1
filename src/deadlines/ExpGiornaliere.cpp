/*
 * Exports the deadlines of the start panel's calendar day from the archive of that date's year. A
 * card is kept when its trimmed DataScadenza text equals the date as DateText writes it, and each
 * call reads the calendar again.
 */
#include "deadlines/ExpGiornaliere.h"
#include "common/dates.h"
#include "common/record.h"
#include "common/text.h"
#include "deadlines/Scadenze.h"

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* parent)
    : EsportaScadenze(
          PeriodSetup(QStringLiteral(" Scadenze del giorno"), QStringLiteral("Scadenze_Giornaliere.xls"),
                      QStringLiteral("Scadenze del giorno")),
          [] { return Scadenze::YearPath(CalendarDate()); },
          [](const CardRecord& r) {
              // The stored date as text.
              return Trim(r.value(QStringLiteral("DataScadenza"))) == DateText(CalendarDate());
          },
          parent)
{
    setObjectName(QStringLiteral("frmExpGiornaliere"));
}
