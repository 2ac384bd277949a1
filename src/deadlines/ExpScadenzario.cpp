/*
 * Exports every card of the year open in the deadline window. It uses the yearly constructor with
 * no filter and Columns(false), so the grid has no code column and keeps file order.
 */
#include "deadlines/ExpScadenzario.h"
#include "common/HelpTexts.h"
#include "deadlines/Scadenzario.h"

namespace {
// Registered as entry 2 of the deadline chapter of the guide; the period exports register entry 3.
const HelpText& kHelp = RegisterHelp(GuideChapter::Deadlines, 2,
    QStringLiteral("Esportazione archivio Scadenzario Manutenzioni in Microsoft Excel."),
    {
        QStringLiteral("Il comando di esportazione trasferisce tutte le schede delle scadenze di un anno solare in "
                       "un foglio di lavoro in formato .XLS, che pu\u00F2 essere aperto da qualsiasi programma in "
                       "grado di leggere quel formato (per esempio Open Office o Microsoft Office)."),
        QStringLiteral("Dopo aver aperto la finestra con la griglia dei dati, un clic sull'icona di Excel crea "
                       "immediatamente il file .XLS, che viene aperto rispondendo affermativamente alla domanda."),
        QStringLiteral("A questo punto \u00E8 possibile salvare il file sul disco assegnandogli un nome qualsiasi."),
    });
}  // namespace

// Built with MakeExportSetup rather than PeriodSetup, because this export takes neither the code
// column nor the period help.
TfrmExpScadenzario::TfrmExpScadenzario(QWidget* parent)
    : EsportaScadenze(MakeExportSetup(QStringLiteral(" Esporta archivio Scadenzario Manutenzioni"),
                                      QStringLiteral("Scadenzario_Manutenzioni.xls"),
                                      QStringLiteral("Scadenzario Manutenzioni"), Columns(false), kHelp),
                      parent)
{
    setObjectName(QStringLiteral("frmExpScadenzario"));
}
