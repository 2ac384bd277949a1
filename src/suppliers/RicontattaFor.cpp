/*
 * Sets up the recontact list over the supplier archive, showing only cards whose DaRicontattare
 * value, trimmed, equals kFlagYes; a pick loads that card through the "fornitori" registration.
 */
#include "suppliers/RicontattaFor.h"
#include "common/listline.h"
#include "common/record.h"
#include "common/text.h"
#include "common/ui/CardRegistry.h"

namespace {
// At namespace level, so every list built from Setup() points at the same find key and it lasts
// between openings.
QString UltimaChiave;

const ListLineFormat& RecontactLine()
{
    // Built once, on the first call; Ditta and Titolare take width 30, Recapito 20, and Questioni
    // comes last.
    static const ListLineFormat format(FornitoreLayout(),
        {LineColumn("Ditta", 30), LineSeparator(QStringLiteral("  ")), LineColumn("Titolare", 30),
         LineSeparator(QStringLiteral("  Tel. ")), LineColumn("Recapito", 20), LineSeparator(QStringLiteral("  ")),
         LineLast("Questioni")});
    return format;
}

ListWindowSetup Setup()
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Riepilogo Fornitori da ricontattare");
    s.archive = SupplierArchive();
    s.findKey = &UltimaChiave;
    s.printTitle = QStringLiteral("Riepilogo Fornitori da ricontattare");
    s.listed = [](const CardRecord& r) { return Trim(r.value(QStringLiteral("DaRicontattare"))) == kFlagYes; };
    s.line = &RecontactLine();
    return s;
}
}  // namespace

TfrmRicontattaFor::TfrmRicontattaFor(QWidget* parent) : ListWindow(Setup(), parent)
{
    setObjectName(QStringLiteral("frmRicontattaFor"));
}

QString TfrmRicontattaFor::Line(const CardRecord& r) { return RecontactLine().build(r); }

void TfrmRicontattaFor::pick(const QString&, const CardRecord& r, int number)
{
    LoadCardByMode(QStringLiteral("fornitori"), r, number);
}

