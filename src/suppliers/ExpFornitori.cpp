/*
 * Sets up the supplier export window on ExportWindow. A help page is registered as entry 2 of the
 * Suppliers chapter when this file's statics are initialized. Columns() maps each exported column
 * to a supplier record field through the record layout. The constructor passes the caption, file
 * name, sheet title, columns, help and supplier archive to MakeExportSetup.
 */
#include "suppliers/ExpFornitori.h"
#include "common/HelpTexts.h"
#include "common/archive.h"

namespace {
// Bound once, during static initialization, and shared by every export window built afterwards.
const HelpText& kHelp = RegisterHelp(GuideChapter::Suppliers, 2,
    QStringLiteral("Esportazione archivio Fornitori in Microsoft Excel."),
    {
        QStringLiteral("Il comando di esportazione trasferisce i dati anagrafici di tutti i Fornitori in archivio "
                       "in un foglio di lavoro, che può essere aperto con qualsiasi programma in grado di gestire "
                       "i file in formato .XLS."),
        QStringLiteral("Dopo aver aperto la finestra con la griglia dei dati, è sufficiente fare clic sull'icona "
                       "di Excel per creare immediatamente un file in formato .XLS con le schede in archivio, che "
                       "viene aperto subito rispondendo affermativamente alla domanda che segue."),
        QStringLiteral("A questo punto è possibile salvare il file in qualsiasi cartella del proprio disco, "
                       "assegnandogli un nome qualsiasi."),
    });
}  // namespace

std::vector<ExportColumn> TfrmExpFornitori::Columns()
{
    const RecordLayout& l = FornitoreLayout();
    // The town and the province joined by a blank, each trimmed.
    auto citta = [comune = ExportField(l, "ComuneRes"), prov = ExportField(l, "ProvRes")](const CardRecord& r,
                                                                                           QByteArray& out) {
        // The two extractors are made once, when the lambda is built; each call writes the town, a
        // blank and the province into out in that order, so "Roma" and "RM" come out as "Roma RM".
        comune(r, out);
        out += ' ';
        prov(r, out);
    };
    // f resolves a field name against the supplier layout; it holds l by reference, which is sound
    // because it is only used inside this call.
    auto f = [&l](const char* field) { return ExportField(l, field); };
    // ro and ed are the true and false given as each column's flag after its two widths.
    const bool ro = true, ed = false;
    // 22 entries in grid order, each with a caption, a width, the caption again, a second width,
    // the flag and the value extractor. Città is the only column built from two fields, the
    // province has no column of its own, and DaRicontattare is not exported.
    return {
        {QStringLiteral("Denominazione Ditta"), 250, QStringLiteral("Denominazione Ditta"), 250, ro, f("Ditta")},
        {QStringLiteral("Titolare o responsabile"), 250, QStringLiteral("Titolare o responsabile"), 250, ro, f("Titolare")},
        {QStringLiteral("Recapito preferenziale"), 200, QStringLiteral("Recapito preferenziale"), 250, ro, f("Recapito")},
        {QStringLiteral("Indirizzo"), 250, QStringLiteral("Indirizzo"), 300, ro, f("IndirizzoRes")},
        {QStringLiteral("Città"), 250, QStringLiteral("Città"), 250, ed, citta},
        {QStringLiteral("CAP"), 100, QStringLiteral("CAP"), 150, ed, f("CapRes")},
        {QStringLiteral("Modalità di pagamento"), 250, QStringLiteral("Modalità di pagamento"), 250, ro, f("Pagamento")},
        {QStringLiteral("Tel. casa"), 200, QStringLiteral("Tel. casa"), 250, ro, f("TelCasa")},
        {QStringLiteral("Tel. ufficio"), 200, QStringLiteral("Tel. ufficio"), 250, ro, f("TelUff")},
        {QStringLiteral("Tel. cellulare"), 200, QStringLiteral("Tel. cellulare"), 250, ro, f("TelCel")},
        {QStringLiteral("Fax"), 200, QStringLiteral("Fax"), 250, ro, f("Fax")},
        {QStringLiteral("E-mail"), 250, QStringLiteral("E-mail"), 250, ro, f("Email")},
        {QStringLiteral("Codice fiscale"), 150, QStringLiteral("Codice fiscale"), 250, ro, f("CodiceFiscale")},
        {QStringLiteral("Partita IVA"), 150, QStringLiteral("Partita IVA"), 250, ed, f("NumeroPartitaIva")},
        {QStringLiteral("Carta di credito n."), 250, QStringLiteral("Carta di credito n."), 300, ro, f("NumeroCarta")},
        {QStringLiteral("Scadenza"), 160, QStringLiteral("Scadenza"), 150, ed, f("ScadeCarta")},
        {QStringLiteral("IBAN"), 250, QStringLiteral("IBAN"), 300, ed, f("CodiceIban")},
        {QStringLiteral("Articoli forniti"), 300, QStringLiteral("Articoli forniti"), 300, ed, f("Articoli")},
        {QStringLiteral("Offerte e sconti"), 300, QStringLiteral("Offerte e sconti"), 300, ed, f("Offerte")},
        {QStringLiteral("Modalità di ordine merce"), 250, QStringLiteral("Modalità di ordine merce"), 300, ro, f("Ordine")},
        {QStringLiteral("Questioni in sospeso"), 300, QStringLiteral("Questioni in sospeso"), 300, ed, f("Questioni")},
        {QStringLiteral("Note"), 350, QStringLiteral("Note"), 300, ed, f("Note")},
    };
}

// Columns() runs again for each window built.
TfrmExpFornitori::TfrmExpFornitori(QWidget* parent)
    : ExportWindow(MakeExportSetup(QStringLiteral(" Esporta archivio Fornitori in Microsoft Excel"),
                                   QStringLiteral("Fornitori.xls"), QStringLiteral("Riepilogo Fornitori"), Columns(),
                                   kHelp, SupplierArchive()),
                   parent)
{
    setObjectName(QStringLiteral("frmExpFornitori"));
}

