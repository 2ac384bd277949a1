#include "deadlines/ExpGiornaliere.h"
#include "common/dates.h"
#include "common/record.h"
#include "common/text.h"
#include "deadlines/Scadenze.h"

namespace {
ExportSetup Setup()
{
    ExportSetup s;
    s.caption = QStringLiteral(" Scadenze del giorno");
    s.fileName = QStringLiteral("Scadenze_Giornaliere.xls");
    s.worksheet = QStringLiteral("Scadenze del giorno");
    s.columns = EsportaScadenze::Columns(true);
    s.helpTitle = EsportaScadenze::PeriodHelpTitle();
    s.helpParagraphs = EsportaScadenze::PeriodHelpParagraphs();
    return s;
}
}  // namespace

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* parent)
    : EsportaScadenze(
          Setup(), [] { return Scadenze::YearPath(CalendarDate()); },
          [](const CardRecord& r) {
              // The stored date as text.
              return Trim(r.value(QStringLiteral("DataScadenza"))) == DateText(CalendarDate());
          },
          parent)
{
    setObjectName(QStringLiteral("frmExpGiornaliere"));
}
