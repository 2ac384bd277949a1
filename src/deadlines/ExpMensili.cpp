#include "deadlines/ExpMensili.h"
#include "common/dates.h"
#include "common/record.h"
#include "common/text.h"
#include "deadlines/Scadenze.h"

namespace {
ExportSetup Setup()
{
    ExportSetup s;
    s.caption = QStringLiteral(" Scadenze del mese");
    s.fileName = QStringLiteral("Scadenze_Mensili.xls");
    s.worksheet = QStringLiteral("Scadenze del mese");
    s.columns = EsportaScadenze::Columns(true);
    s.helpTitle = EsportaScadenze::PeriodHelpTitle();
    s.helpParagraphs = EsportaScadenze::PeriodHelpParagraphs();
    return s;
}
}  // namespace

TfrmExpMensili::TfrmExpMensili(QWidget* parent)
    : EsportaScadenze(
          Setup(), [] { return Scadenze::YearPath(CalendarDate()); },
          [](const CardRecord& r) {
              // The month name in any case and the year; the day plays no part.
              const QDate d = CalendarDate();
              return LowerCase(Trim(r.value(QStringLiteral("Mese")))) == Scadenze::MonthName(d.month()) &&
                     Trim(r.value(QStringLiteral("Anno"))) == d.toString(QStringLiteral("yyyy"));
          },
          parent)
{
    setObjectName(QStringLiteral("frmExpMensili"));
}
