#include "fleet/Disponibili.h"
#include "common/record.h"
#include "common/text.h"
#include "common/ui/CardRegistry.h"
#include "fleet/TrovaFlotta.h"

namespace {
QString UltimaChiave;

ListWindowSetup Setup()
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Riepilogo automezzi in vendita");
    s.archiveFile = QStringLiteral("Flotta_Automezzi.pro");
    s.layout = &AutomezzoLayout();
    s.printTitle = QStringLiteral("Riepilogo automezzi in vendita");
    return s;
}
}  // namespace

TfrmDisponibili::TfrmDisponibili(QWidget* parent) : ListWindow(Setup(), parent)
{
    setObjectName(QStringLiteral("frmDisponibili"));
}

QString TfrmDisponibili::listLine(const CardRecord& r) const { return TfrmTrovaFlotta::Line(r); }

bool TfrmDisponibili::listed(const CardRecord& r) { return Trim(r.value(QStringLiteral("Disponibile"))) == kFlagYes; }

// Every card with the chosen line is loaded, for sale or not.
void TfrmDisponibili::pick(const QString&, const CardRecord& r, int number)
{
    LoadCardByMode(QStringLiteral("flotta"), r, number);
}

QString& TfrmDisponibili::lastKey() { return UltimaChiave; }
