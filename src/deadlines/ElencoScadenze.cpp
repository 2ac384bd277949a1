#include "deadlines/ElencoScadenze.h"
#include "common/listline.h"
#include "common/archive.h"
#include "common/text.h"
#include "common/ui/CardRegistry.h"
#include "deadlines/Scadenzario.h"
#include "deadlines/Scadenze.h"

namespace {
ListWindowSetup Setup(const QString& title, const QString& flagField, const QString& flagValue, QString& lastKey)
{
    ListWindowSetup s;
    s.caption = QLatin1Char(' ') + title;
    s.archive = OpenYearArchive();
    s.printTitle = title;
    s.banner = title;
    s.findKey = &lastKey;
    // Exactly the flag's text after trimming: any other value is in no list.
    s.listed = [flagField, flagValue](const CardRecord& r) { return Trim(r.value(flagField)) == flagValue; };
    s.line = &Scadenze::LineFormat();
    return s;
}
}  // namespace

ElencoScadenze::ElencoScadenze(const QString& title, const char* flagField, const QString& flagValue,
                               QString& lastKey, QWidget* parent)
    : ListWindow(Setup(title, QLatin1String(flagField), flagValue, lastKey), parent)
{
}

// Every card whose line is the chosen one, whatever its flag.
void ElencoScadenze::pick(const QString&, const CardRecord& r, int number)
{
    LoadCardByMode(QStringLiteral("Scadenzario"), r, number);
}
