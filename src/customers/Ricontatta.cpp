/*
 * Lists the customer cards flagged for recontact. The setup gives ListWindow the customer archive,
 * a filter that keeps records whose trimmed "DaRicontattare" equals kFlagYes, and the customer
 * line format. Picking a line loads that record into the card registered as "clienti".
 */
#include "customers/Ricontatta.h"
#include "common/listline.h"
#include "common/archive.h"
#include "common/record.h"
#include "common/text.h"
#include "common/ui/CardRegistry.h"
#include "customers/TrovaClienti.h"

namespace {
// Kept at file scope and passed by address, so the last search key outlives each list window.
QString UltimaChiave;

ListWindowSetup Setup()
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Riepilogo Clienti da ricontattare");
    s.banner = QStringLiteral("Riepilogo Clienti da ricontattare");
    s.archive = CustomerArchive();
    s.findKey = &UltimaChiave;
    s.printTitle = QStringLiteral("Riepilogo Clienti da ricontattare");
    s.listed = [](const CardRecord& r) { return Trim(r.value(QStringLiteral("DaRicontattare"))) == kFlagYes; };
    s.line = &CustomerLineFormat(true);
    return s;
}
}  // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* parent) : ListWindow(Setup(), parent)
{
    setObjectName(QStringLiteral("frmRicontatta"));
}

QString TfrmRicontatta::Line(const CardRecord& r) { return CustomerListLine(r, true); }

void TfrmRicontatta::pick(const QString&, const CardRecord& r, int number)
{
    LoadCardByMode(QStringLiteral("clienti"), r, number);
}
