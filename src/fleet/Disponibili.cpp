/*
 * Lists the fleet vehicles whose availability field marks them for sale, using the fleet search's
 * line format. A chosen line loads its card into the fleet window. The last search key is kept in
 * a file-level string.
 */
#include "fleet/Disponibili.h"
#include "common/listline.h"
#include "common/archive.h"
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
    s.archive = VehicleArchive();
    s.printTitle = QStringLiteral("Riepilogo automezzi in vendita");
    s.findKey = &UltimaChiave;
    // A card is listed only when its trimmed availability field equals kFlagYes; any other value,
    // blank included, leaves it out.
    s.listed = [](const CardRecord& r) { return Trim(r.value(QStringLiteral("Disponibile"))) == kFlagYes; };
    s.line = &TfrmTrovaFlotta::LineFormat();
    return s;
}
}  // namespace

TfrmDisponibili::TfrmDisponibili(QWidget* parent) : ListWindow(Setup(), parent)
{
    setObjectName(QStringLiteral("frmDisponibili"));
}

// Every card with the chosen line is loaded, for sale or not.
void TfrmDisponibili::pick(const QString&, const CardRecord& r, int number)
{
    LoadCardByMode(QStringLiteral("flotta"), r, number);
}
