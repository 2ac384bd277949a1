/*
 * Configures the deadline search over the archive named in the deadline window's lblFile, with ten
 * field criteria, a shared list line format and a count label. The archive is read when the window
 * is built, so a search window keeps the year that was open at that moment. The last search key is
 * held in a file-level string that outlives each window.
 */
#include "deadlines/TrovaScadenzario.h"
#include "common/listline.h"
#include "common/archive.h"
#include "common/ui/CardRegistry.h"
#include "deadlines/Scadenzario.h"
#include "deadlines/Scadenze.h"
#include <QLabel>

namespace {
// The key lives in a file-level string, so a new search window starts from the last one typed.
QString UltimaChiave;

ListWindowSetup Setup()
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Trova scadenze manutenzioni in archivio");
    // The archive is taken once, here, from the year open in the deadline window at construction.
    s.archive = OpenYearArchive();
    s.findKey = &UltimaChiave;
    s.printTitle = QStringLiteral("Riepilogo scadenze manutenzioni");
    s.criteria = {
        {"txtData", QStringLiteral("Data scadenza (gg/mm/aaaa):"), "DataScadenza"},
        {"txtOra", QStringLiteral("Ora appuntamento (HH:MM):"), "Ora"},
        {"txtConducente", QStringLiteral("Proprietario o responsabile:"), "Conducente"},
        {"txtCodFisc", QStringLiteral("Codice fiscale:"), "CodiceFiscale"},
        {"txtManutenzione", QStringLiteral("Tipo manutenzione:"), "Manutenzione"},
        {"txtTarga", QStringLiteral("Targa veicolo:"), "Targa"},
        {"txtMarca", QStringLiteral("Marca:"), "Marca"},
        {"txtModello", QStringLiteral("Modello:"), "Modello"},
        {"txtDettagli", QStringLiteral("Dettagli intervento:"), "Dettagli"},
        {"txtNote", QStringLiteral("Note:"), "Note"},
    };
    // The window is opened in caller mode, and pick receives the mode it was called with.
    s.callerMode = true;
    s.line = &Scadenze::LineFormat();
    s.countLabel = QStringLiteral("Il presente elenco contiene %1 schede.");
    return s;
}
}  // namespace

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* parent) : ListWindow(Setup(), parent)
{
    setObjectName(QStringLiteral("frmTrovaScadenzario"));
    lblTrovate->setText(countText(0));
}

void TfrmTrovaScadenzario::pick(const QString& mode, const CardRecord& r, int number)
{
    // Only the mode "Scadenzario" loads the chosen card; a pick in any other mode does nothing.
    if (mode == QLatin1String("Scadenzario")) LoadCardByMode(mode, r, number);
}
