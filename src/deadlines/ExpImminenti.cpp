#include "deadlines/ExpImminenti.h"
#include "common/dates.h"
#include "common/record.h"
#include "common/text.h"
#include "deadlines/Scadenze.h"

namespace {
ExportSetup Setup()
{
    ExportSetup s;
    s.caption = QStringLiteral(" Scadenze imminenti");
    s.fileName = QStringLiteral("Scadenze_Imminenti.xls");
    s.worksheet = QStringLiteral("Scadenze imminenti");
    s.columns = EsportaScadenze::Columns(true);
    s.helpTitle = EsportaScadenze::PeriodHelpTitle();
    s.helpParagraphs = EsportaScadenze::PeriodHelpParagraphs();
    return s;
}
}  // namespace

TfrmExpImminenti::TfrmExpImminenti(QWidget* parent)
    : EsportaScadenze(
          Setup(), [] { return Scadenze::YearPath(Today()); },
          [](const CardRecord& r) { return Scadenze::IsImminent(r, Today()); },  // unreadable cards skipped
          parent)
{
    setObjectName(QStringLiteral("frmExpImminenti"));
}
