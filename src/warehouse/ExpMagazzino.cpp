/*
 * Sets up the export of the article archive: a help text registered at load, the 23 columns that
 * map article fields to grid and spreadsheet, and a constructor that hands both to ExportWindow,
 * with the window title, the file name and the archive.
 */
#include "warehouse/ExpMagazzino.h"
#include "common/HelpTexts.h"
#include "common/archive.h"

namespace {
// Because it is bound at namespace scope, the text is registered while the program's statics are
// initialised, before any window is built, under the number 2 in the warehouse chapter.
const HelpText& kHelp = RegisterHelp(GuideChapter::Warehouse, 2,
    QStringLiteral("Esportazione archivio magazzino in Microsoft Excel."),
    {
        QStringLiteral("Il comando di esportazione trasferisce tutte le schede degli articoli in magazzino in un "
                       "foglio di lavoro di Excel, che può essere aperto con qualsiasi programma in grado di "
                       "gestire i file in formato .XLS (Open Office o Microsoft Office, per esempio)."),
        QStringLiteral("Dopo aver aperto la finestra con la griglia dei dati, è sufficiente fare clic sull'icona "
                       "di Excel per creare immediatamente un file in formato .XLS con le schede in archivio, che "
                       "può essere aperto subito rispondendo affermativamente alla domanda che segue."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un "
                       "nome qualsiasi."),
    });
}  // namespace

std::vector<ExportColumn> TfrmExpMagazzino::Columns()
{
    const RecordLayout& l = ArticoloLayout();
    // f resolves a field name against the article record layout once per column, so each column
    // carries its field alongside its captions.
    auto f = [&l](const char* field) { return ExportField(l, field); };
    // Arguments in order: grid header, grid width, file title, file width, read-only flag and
    // record field name.
    auto col = [&f](const char* header, int gridWidth, const char* title, int fileWidth, bool readOnly,
                    const char* field) {
        return ExportColumn{QString::fromUtf8(header), gridWidth, QString::fromUtf8(title), fileWidth, readOnly,
                            f(field)};
    };
    // Only five columns are editable, Accessori and the four tyre label values; every other column
    // is read-only. The list order is the column order, 1 to 23.
    const bool ro = true, ed = false;
    // Headers and file titles match except for the purchase document column, whose file title
    // drops "di".
    return {
        col("Codice articolo", 150, "Codice articolo", 250, ro, "Codice"),
        col("Tipologia", 150, "Tipologia", 250, ro, "Tipologia"),
        col("Marca", 150, "Marca", 250, ro, "Marca"),
        col("Modello", 150, "Modello", 250, ro, "Modello"),
        col("Descrizione", 350, "Descrizione", 400, ro, "Descrizione"),
        col("Accessori", 350, "Accessori", 400, ed, "Accessori"),
        col("Fornitore", 200, "Fornitore", 250, ro, "Fornitore"),
        col("Recapito preferenziale", 250, "Recapito preferenziale", 250, ro, "Recapiti"),
        col("Data acquisto", 100, "Data acquisto", 200, ro, "DataAcq"),
        col("Estremi documento di acquisto", 350, "Estremi documento acquisto", 350, ro, "Documento"),
        col("Modalità ordine merce", 250, "Modalità ordine merce", 350, ro, "Ordine"),
        col("Giacenza", 100, "Giacenza", 200, ro, "QtaGiacenza"),
        col("Costo", 100, "Costo", 200, ro, "Costo"),
        col("Valore", 100, "Valore", 200, ro, "ValoreGiacenza"),
        col("Prezzo senza IVA", 100, "Prezzo senza IVA", 200, ro, "Prezzo"),
        col("Perc. IVA", 100, "Perc. IVA", 150, ro, "PercIva"),
        col("Prezzo con IVA", 100, "Prezzo con IVA", 200, ro, "Prezzo_con_Iva"),
        col("Collocazione in magazzino", 300, "Collocazione in magazzino", 350, ro, "Collocazione"),
        col("Consumo pneumatici", 200, "Consumo pneumatici", 200, ed, "Consumo"),
        col("Aderenza pneumatici", 200, "Aderenza pneumatici", 200, ed, "Aderenza"),
        col("Rumorosità pneumatici", 200, "Rumorosità pneumatici", 200, ed, "Rumore"),
        col("Onde nere pneumatici", 200, "Onde nere pneumatici", 200, ed, "Onde"),
        col("Note", 350, "Note", 400, ro, "Note"),
    };
}

// Columns is static, so it can run in the base-class initialiser before this object exists.
TfrmExpMagazzino::TfrmExpMagazzino(QWidget* parent)
    : ExportWindow(WithBanner(MakeExportSetup(QStringLiteral(" Esporta archivio Magazzino Autoricambi in Microsoft Excel"),
                                   QStringLiteral("Magazzino.xls"), QStringLiteral("Magazzino Autoricambi"), Columns(),
                                   kHelp, ArticleArchive())),
                   parent)
{
    setObjectName(QStringLiteral("frmExpMagazzino"));
}

