/*
 * Builds the window that exports the whole vehicle archive to a spreadsheet file. It registers the
 * export's help page, then defines 25 columns; each column turns a card record into bytes and
 * appends them to the output. Setup() passes the columns to MakeExportSetup together with the
 * window caption, file name, sheet title, help text and vehicle archive, and then freezes the
 * plate column. The constructor hands that setup to ExportWindow, which does the actual work.
 * Columns() is public and static, so the column list can be read without opening the window.
 */
#include "fleet/ExpFlotta.h"
#include "common/HelpTexts.h"
#include "common/archive.h"

namespace {
// Registers page 2 of the fleet chapter; the card window's own page is 0. The returned reference
// is kept so that Setup() can pass the same help text to the export window.
const HelpText& kHelp = RegisterHelp(GuideChapter::Fleet, 2,
    QStringLiteral("Esportazione archivio Parco Automezzi in Microsoft Excel."),
    {
        QStringLiteral("Il comando Esporta archivio trasferisce tutte le schede del parco automezzi in un foglio "
                       "di lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di "
                       "gestire i file in formato .XLS."),
        QStringLiteral("Dopo aver aperto la finestra con la griglia dei dati, è sufficiente fare clic sull'icona "
                       "di Excel per creare immediatamente un file in formato .XLS con le schede in archivio, che "
                       "viene aperto subito rispondendo affermativamente alla domanda che segue."),
        QStringLiteral("A questo punto è possibile salvare il file in qualsiasi cartella del proprio disco, "
                       "assegnandogli un nome qualsiasi."),
    });

// The grid column of the plate: after "N." it stays in sight, the column that tells two cars apart.
const int kTargaColumn = 5;

// Literal text, then a field trimmed.
ExportValue Labelled(const char* label, ExportValue field)
{
    // The label pointer is captured as is, so it must outlive the column; both callers pass string
    // literals. The label is written even when the field is empty, so an empty price still yields
    // "  Prezzo: ".
    return [label, field = std::move(field)](const CardRecord& r, QByteArray& out) {
        out += label;
        field(r, out);
    };
}
}  // namespace

// The order of the returned entries is the column order. kTargaColumn relies on the plate staying
// fifth, so inserting a column before it moves the frozen column. Km per litre, weight, axles and
// the for-sale flag have no column.
std::vector<ExportColumn> TfrmExpFlotta::Columns()
{
    const RecordLayout& l = AutomezzoLayout();
    // Each call builds a reader for one named field of the vehicle layout. Per the comments in
    // this file, those readers write the field trimmed.
    auto f = [&l](const char* field) { return ExportField(l, field); };
    // Brand and model joined by a blank, each trimmed.
    auto marcaModello = [marca = f("Marca"), modello = f("Modello")](const CardRecord& r, QByteArray& out) {
        marca(r, out);
        // The blank is always written, so a card with no model still gets a trailing blank after
        // the brand.
        out += ' ';
        modello(r, out);
    };
    auto acquisto = [data = Labelled("Data: ", f("DataAcq")), prezzo = Labelled("  Prezzo: ", f("PrezzoAcq"))](
                        const CardRecord& r, QByteArray& out) {
        // Date and price share one column: with both fields empty the cell reads "Data:   Prezzo:
        // ".
        data(r, out);
        prezzo(r, out);
    };
    // Grid header and file title are the same text in every column.
    auto col = [](const char* title, int gridWidth, int fileWidth, bool readOnly, ExportValue value) {
        const QString t = QString::fromUtf8(title);
        // The title is used twice, once as the grid header and once as the file title. Only the
        // width may differ: the libretto column is 250 wide in the grid and 300 in the file.
        return ExportColumn{t, gridWidth, t, fileWidth, readOnly, std::move(value)};
    };
    // Only the fiscal code and contact columns are built with the editable flag; every other
    // column is read-only.
    const bool ro = true, ed = false;
    return {
        col("Tipo veicolo", 250, 250, ro, f("Veicolo")),
        col("Marca e modello", 250, 250, ro, marcaModello),
        col("Colore", 250, 250, ro, f("Colore")),
        col("Alimentazione", 250, 250, ro, f("Alimentazione")),
        col("Targa", 250, 250, ro, f("Targa")),
        col("Impianti e accessori", 300, 300, ro, f("Impianti")),
        col("Telaio", 250, 250, ro, f("Telaio")),
        col("Data immatricolazione", 200, 200, ro, f("Immatricolazione")),
        col("Cilindrata", 200, 200, ro, f("Cilindrata")),
        col("Cavalli fiscali", 200, 200, ro, f("Cavalli")),
        col("Acquisto", 250, 250, ro, acquisto),
        col("Apparato Telepass", 250, 250, ro, f("Telepass")),
        col("Numero posti", 150, 150, ro, f("Posti")),
        col("Tessera Viacard", 250, 250, ro, f("Viacard")),
        col("Destinazione ed uso", 250, 250, ro, f("Uso")),
        col("Pneumatici", 250, 250, ro, f("Pneumatici")),
        col("Compatibilità ambientale", 200, 200, ro, f("Ambientale")),
        col("Libretto circolazione e Certificato proprietà", 250, 300, ro, f("EstremiLibretto")),
        col("Compagnia assicurazione", 250, 250, ro, f("Compagnia")),
        col("Incidenti subiti", 300, 300, ro, f("Incidenti")),
        col("Stato veicolo", 250, 250, ro, f("Stato")),
        col("Proprietario o responsabile", 250, 250, ro, f("Conducente")),
        col("Codice fiscale", 200, 200, ed, f("CodiceFiscale")),
        col("Recapito preferenziale", 250, 250, ed, f("Recapito")),
        col("Note", 350, 350, ro, f("Note")),
    };
}

namespace {
// Calls Columns() again, so the window's columns and the static list always match.
ExportSetup Setup()
{
    ExportSetup s = MakeExportSetup(QStringLiteral(" Esporta archivio Parco Automezzi in Microsoft Excel"),
                                    QStringLiteral("Flotta_Automezzi.xls"), QStringLiteral("Flotta Automezzi"),
                                    TfrmExpFlotta::Columns(), kHelp, VehicleArchive());
    // Freezes the plate column so that it stays in view while the grid scrolls sideways.
    s.frozenColumn = kTargaColumn;
    return s;
}
}  // namespace

// Setup() runs before the ExportWindow base is built, so it must not touch this object.
TfrmExpFlotta::TfrmExpFlotta(QWidget* parent)
    : ExportWindow(Setup(), parent)
{
    setObjectName(QStringLiteral("frmExpFlotta"));
}
