/*
 * Sets up the window that exports the customer archive to "Clienti.xls". Columns describes 25
 * columns, each with a grid title and width, a file title and width, a read-only flag, and a
 * function that appends one record's value as bytes. The constructor passes these columns, the
 * help page, the file name, the "Riepilogo Clienti" text and the customer archive to
 * MakeExportSetup, wraps the result with WithBanner, and hands it to ExportWindow. Sesso and
 * CapRes are not among the exported columns.
 */
#include "customers/ExpClienti.h"
#include "common/HelpTexts.h"
#include "common/archive.h"

namespace {
// Position 2 of the Customers chapter; the card window registers position 0.
const HelpText& kHelp = RegisterHelp(GuideChapter::Customers, 2,
    QStringLiteral("Esportazione archivio Clienti in Microsoft Excel."),
    {
        QStringLiteral("Il comando di esportazione trasferisce i dati anagrafici di tutti i Clienti in archivio "
                       "in un foglio di lavoro, che pu\u00F2 essere aperto con qualsiasi programma in grado di "
                       "gestire i file in formato .XLS (per esempio Open Office o Microsoft Office)."),
        QStringLiteral("Dopo aver aperto la finestra con la griglia dei dati, \u00E8 sufficiente fare clic "
                       "sull'icona di Excel per creare immediatamente un file in formato .XLS con le schede in "
                       "archivio, che pu\u00F2 essere aperto subito rispondendo affermativamente alla domanda "
                       "che segue."),
        QStringLiteral("A questo punto \u00E8 sufficiente salvare il file sul proprio disco fisso "
                       "assegnandogli un nome qualsiasi."),
    });

}  // namespace

// Called once for each window, from the constructor's initializer. The layout is read once here,
// and each ExportField lookup is done while the list is built, not later for each record.
std::vector<ExportColumn> TfrmExpClienti::Columns()
{
    const RecordLayout& l = ClienteLayout();
    // The trimmed town and province joined by a blank; the file trims the cell again.
    auto joined = [&l](const char* town, const char* province) -> ExportValue {
        // The two field accessors are captured by value because the closure outlives this
        // function's locals. Town "Roma" with province "RM" gives "Roma RM"; with an empty
        // province it gives "Roma ", and the trailing blank is dropped when the cell is trimmed.
        return [t = ExportField(l, town), p = ExportField(l, province)](const CardRecord& r, QByteArray& out) {
            t(r, out);
            out += ' ';
            p(r, out);
        };
    };
    auto f = [&l](const char* field) { return ExportField(l, field); };
    // Names for the read-only flag so the table reads column by column; ed (false) marks the nine
    // columns whose grid cells are not read-only.
    const bool ro = true, ed = false;
    // Uses one title for the grid and the file while keeping separate widths, e.g. "Data di
    // nascita" is 120 wide in the grid and 200 in the file.
    auto same = [](const char* title, int gridWidth, int fileWidth, bool readOnly, ExportValue v) {
        const QString t = QString::fromUtf8(title);
        return ExportColumn{t, gridWidth, t, fileWidth, readOnly, std::move(v)};
    };
    // Two columns are written out in full because their grid and file titles differ (birth town,
    // and registration date versus year).
    return {
        same("Cognome e nome Cliente", 250, 250, ro, f("Cliente")),
        same("Data di nascita", 120, 200, ro, f("DataNasc")),
        {QStringLiteral("Comune / Stato estero di nascita"), 250, QStringLiteral("Comune di nascita"), 250, ro,
         joined("ComuneNasc", "ProvNasc")},
        same("Recapito preferenziale", 200, 250, ro, f("Recapito")),
        same("Indirizzo di residenza", 250, 300, ro, f("IndirizzoRes")),
        same("Comune di residenza", 250, 250, ed, joined("ComuneRes", "ProvRes")),
        same("Modalità di pagamento", 250, 250, ro, f("Estremi")),
        same("Tel. casa", 200, 250, ro, f("TelCasa")),
        same("Tel. ufficio", 200, 250, ro, f("TelUff")),
        same("Tel. cellulare", 200, 250, ro, f("TelCel")),
        same("Fax", 200, 250, ro, f("Fax")),
        same("E-mail", 250, 250, ro, f("Email")),
        same("Codice fiscale", 150, 250, ro, f("CodiceFiscale")),
        same("Partita IVA", 150, 250, ed, f("NumeroPartitaIva")),
        same("Carta di credito n.", 250, 300, ro, f("NumeroCarta")),
        same("Scadenza", 160, 150, ed, f("ScadeCarta")),
        same("IBAN", 250, 300, ed, f("CodiceIban")),
        same("Tipo veicolo", 250, 250, ed, f("Veicolo")),
        same("Marca e modello", 250, 250, ed, f("Marca")),
        same("Colore", 250, 250, ro, f("Colore")),
        {QStringLiteral("Data immatricolazione"), 200, QStringLiteral("Anno immatricolazione"), 200, ed,
         f("Immatricolazione")},
        same("Alimentazione", 250, 250, ro, f("Alimentazione")),
        same("Targa", 150, 200, ro, f("Targa")),
        same("Questioni in sospeso", 300, 300, ed, f("Questioni")),
        same("Note", 350, 300, ed, f("Note")),
    };
}

// The whole setup is built in the initializer list, so the columns and help exist before the base
// window is constructed.
TfrmExpClienti::TfrmExpClienti(QWidget* parent)
    : ExportWindow(WithBanner(MakeExportSetup(QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"),
                                   QStringLiteral("Clienti.xls"), QStringLiteral("Riepilogo Clienti"), Columns(), kHelp,
                                   CustomerArchive())),
                   parent)
{
    setObjectName(QStringLiteral("frmExpClienti"));
}
