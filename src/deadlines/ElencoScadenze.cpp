#include "deadlines/ElencoScadenze.h"
#include "common/archive.h"
#include "common/text.h"
#include "deadlines/Scadenzario.h"
#include "deadlines/Scadenze.h"

namespace {
ListWindowSetup Setup(const QString& title)
{
    ListWindowSetup s;
    s.caption = QLatin1Char(' ') + title;
    s.archive = DeadlineArchive([] { return frmScadenzario ? frmScadenzario->archivePath() : QString(); });
    s.printTitle = title;
    return s;
}
}  // namespace

ElencoScadenze::ElencoScadenze(const QString& title, const char* flagField, const QString& flagValue,
                               QString& lastKey, QWidget* parent)
    : ListWindow(Setup(title), parent), m_flagField(QLatin1String(flagField)), m_flagValue(flagValue),
      m_lastKey(&lastKey)
{
}

CardArchive ElencoScadenze::archive() const
{
    return Scadenze::YearArchive(frmScadenzario ? frmScadenzario->archivePath() : QString());
}

QString ElencoScadenze::listLine(const CardRecord& r) const { return Scadenze::Line(r); }

bool ElencoScadenze::listed(const CardRecord& r) { return Trim(r.value(m_flagField)) == m_flagValue; }

void ElencoScadenze::pick(const QString&, const CardRecord& r, int number)
{
    if (frmScadenzario) frmScadenzario->loadCard(r, number);
}
