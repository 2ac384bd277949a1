#include "customers/Ricontatta.h"
#include "common/archive.h"
#include "common/listline.h"
#include "common/record.h"
#include "common/text.h"
#include "common/ui/CardRegistry.h"

namespace {
QString UltimaChiave;

const ListLineFormat& RecontactLine()
{
    static const ListLineFormat format(ClienteLayout(),
        {LineColumn("Cliente", 30), LineSeparator(QStringLiteral("  Tel. ")), LineColumn("Recapito", 20),
         LineSeparator(QStringLiteral("  ")), LineColumn("Marca", 20), LineSeparator(QStringLiteral("  Targa: ")),
         LineColumn("Targa", 10), LineSeparator(QStringLiteral("  ")), LineLast("Questioni")});
    return format;
}

ListWindowSetup Setup()
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Riepilogo Clienti da ricontattare");
    s.archive = CustomerArchive();
    s.findKey = &UltimaChiave;
    s.printTitle = QStringLiteral("Riepilogo Clienti da ricontattare");
    s.listed = [](const CardRecord& r) { return Trim(r.value(QStringLiteral("DaRicontattare"))) == kFlagYes; };
    return s;
}
}  // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* parent) : ListWindow(Setup(), parent)
{
    setObjectName(QStringLiteral("frmRicontatta"));
}

QString TfrmRicontatta::Line(const CardRecord& r) { return RecontactLine().build(r); }

void TfrmRicontatta::pick(const QString&, const CardRecord& r, int number)
{
    LoadCardByMode(QStringLiteral("clienti"), r, number);
}
