/*
 * Exports the imminent deadlines from the archive of today's year, keeping each card that
 * Scadenze::IsImminent accepts for today's date.
 */
#include "deadlines/ExpImminenti.h"
#include "common/dates.h"
#include "common/record.h"
#include "common/text.h"
#include "deadlines/Scadenze.h"

TfrmExpImminenti::TfrmExpImminenti(QWidget* parent)
    : EsportaScadenze(
          PeriodSetup(QStringLiteral(" Scadenze imminenti"), QStringLiteral("Scadenze_Imminenti.xls"),
                      QStringLiteral("Scadenze imminenti")),
          [] { return Scadenze::YearPath(Today()); },
          [](const CardRecord& r) { return Scadenze::IsImminent(r, Today()); },  // unreadable cards skipped
          parent)
{
    setObjectName(QStringLiteral("frmExpImminenti"));
}
