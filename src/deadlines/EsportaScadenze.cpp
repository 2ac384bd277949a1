/*
 * Supplies the shared parts of the deadline exports: the column list, the period help text and two
 * setups. The yearly setup opens the archive of the year shown in the deadline window and lists
 * every card. The filtered setup opens the archive at whatever path the source callable gives,
 * keeps the cards the filter accepts and sorts them on the code column. CalendarDate lets the
 * daily and monthly exports read the start panel's calendar.
 */
#include "deadlines/EsportaScadenze.h"
#include "common/HelpTexts.h"
#include "common/archive.h"
#include "common/cp1252.h"
#include "common/dates.h"
#include "deadlines/Scadenzario.h"
#include "deadlines/Scadenze.h"
#include <QCalendarWidget>

namespace {
// The code column is the twentieth, after the 19 fixed ones, so sorting on it needs a setup whose
// columns come from Columns(true), as PeriodSetup gives.
const int kCodeColumn = 20;  // "Codice univoco"
}

std::vector<ExportColumn> EsportaScadenze::Columns(bool withCode)
{
    const RecordLayout& l = ScadenzaLayout();
    // Readable names for the read-only flag: ro columns are read-only in the grid, ed columns are
    // not.
    const bool ro = true, ed = false;
    // One header text serves both the grid and the file; the value comes from the named field of
    // the deadline layout.
    auto col = [&](const char* header, int gridWidth, int fileWidth, bool readOnly, const char* field) {
        const QString h = QString::fromUtf8(header);
        return ExportColumn{h, gridWidth, h, fileWidth, readOnly, ExportField(l, field)};
    };
    // Order here is the column order of both the grid and the file; a few columns are wider in the
    // file than in the grid.
    std::vector<ExportColumn> c = {
        col("Data scadenza", 150, 150, ro, "DataScadenza"),
        col("Ora appuntamento", 150, 150, ro, "Ora"),
        col("Proprietario o responsabile", 250, 250, ro, "Conducente"),
        col("Codice fiscale", 180, 200, ro, "CodiceFiscale"),
        col("Recapito preferenziale", 250, 250, ro, "Recapito"),
        col("Tipo veicolo", 250, 250, ro, "Veicolo"),
        col("Marca", 250, 250, ro, "Marca"),
        col("Modello", 250, 250, ro, "Modello"),
        col("Colore", 200, 200, ro, "Colore"),
        col("Alimentazione", 200, 200, ro, "Alimentazione"),
        col("Targa", 200, 200, ro, "Targa"),
        col("Tipo manutenzione", 250, 250, ro, "Manutenzione"),
        col("Dettagli intervento", 300, 300, ro, "Dettagli"),
        col("Ricambi sostituiti", 300, 300, ed, "Ricambi"),
        col("Costo intervento", 180, 200, ed, "Costo"),
        col("Meccanico esecutore", 250, 250, ed, "Contatto"),
        col("Appuntamento da confermare", 200, 250, ed, "AppDaConfermare"),
        col("Manutenzione effettuata", 200, 250, ed, "Effettuata"),
        col("Note", 300, 300, ro, "Note"),
    };
    if (withCode) {
        const QString h = QStringLiteral("Codice univoco");
        // The code is not a stored field, so this column computes Scadenze::Code from the card and
        // appends it, encoded in CP1252, to the row's bytes.
        c.push_back({h, 150, h, 150, ed, [](const CardRecord& r, QByteArray& out) { out += ToCp1252(Scadenze::Code(r)); }});
    }
    return c;
}

QString EsportaScadenze::PeriodHelpTitle() { return QStringLiteral("Visualizzazione scadenze temporali."); }

QStringList EsportaScadenze::PeriodHelpParagraphs()
{
    return {
        QStringLiteral("L'elenco delle scadenze imminenti si richiama con il pulsante OK della schermata iniziale "
                       "dello Scadenzario, attivo soltanto quando ci sono scadenze imminenti."),
        QStringLiteral("L'elenco delle scadenze imminenti tiene conto dei giorni di preavviso di ogni scheda, "
                       "quindi pu\u00F2 mostrare anche scadenze non vicine quando si \u00E8 chiesto un preavviso "
                       "lungo."),
        QStringLiteral("I due pulsanti sotto il calendario richiamano le scadenze del giorno o del mese scelto."),
        QStringLiteral("Le scadenze dell'elenco sono ordinate per data e ora, qualunque sia l'ordine in cui sono "
                       "state registrate."),
        QStringLiteral("L'elenco pu\u00F2 essere esportato in un foglio di lavoro facendo clic sulla sua icona: il "
                       "file viene generato immediatamente."),
    };
}

// One text for the imminent, daily and monthly exports.
static const HelpText& kPeriodHelp =
    RegisterHelp(GuideChapter::Deadlines, 3, EsportaScadenze::PeriodHelpTitle(), EsportaScadenze::PeriodHelpParagraphs());

ExportSetup EsportaScadenze::PeriodSetup(QString caption, QString fileName, QString worksheet)
{
    // Columns(true) adds the code column that Filtered sorts on, and all three period exports
    // share kPeriodHelp.
    return MakeExportSetup(std::move(caption), std::move(fileName), std::move(worksheet), Columns(true), kPeriodHelp);
}

namespace {
ExportSetup Yearly(ExportSetup s)
{
    // OpenYearArchive takes its path from the deadline window's lblFile.
    s.archive = OpenYearArchive();
    return s;
}

ExportSetup Filtered(ExportSetup s, std::function<QString()> source, ExportFilter take)
{
    // Each filtered export passes a source that derives the year's path from a date; rowFilter
    // picks the rows and sortColumn orders them by code.
    s.archive = DeadlineArchive(std::move(source));
    s.rowFilter = std::move(take);
    s.sortColumn = kCodeColumn;
    return s;
}
}  // namespace

EsportaScadenze::EsportaScadenze(ExportSetup setup, QWidget* parent)
    : ExportWindow(WithBanner(Yearly(std::move(setup))), parent)
{
}

EsportaScadenze::EsportaScadenze(ExportSetup setup, std::function<QString()> source, ExportFilter take,
                                 QWidget* parent)
    : ExportWindow(WithBanner(Filtered(std::move(setup), std::move(source), std::move(take))), parent)
{
}

QDate CalendarDate()
{
    // Falls back to today when the deadline window does not exist, so the daily and monthly
    // exports still have a date.
    return frmScadenzario ? frmScadenzario->calAppuntamenti->selectedDate() : Today();
}
