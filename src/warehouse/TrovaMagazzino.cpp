/*
 * Configures the article search as a ListWindow: ten criteria, each a control, its caption and the
 * record field it matches. Results use the line format below, which the understock list also
 * shares through LineFormat. The window runs in caller mode, and pick loads a card only for the
 * "magazzino" caller.
 */
#include "warehouse/TrovaMagazzino.h"
#include "common/listline.h"
#include "common/record.h"
#include "warehouse/Magazzino.h"

namespace {
QString UltimaChiave;

// Built once. The columns before the note add up to 125 characters: 30 + 2 + 40 + 9 + 12 + 12 + 12
// + 8.
const ListLineFormat& ArticleLine()
{
    static const ListLineFormat format(ArticoloLayout(),
        {LineColumn("Codice", 30), LineSeparator(QStringLiteral("  ")), LineJoined("Marca", "Modello", 40),
         LineSeparator(QStringLiteral("  Costo: ")), LineColumn("Costo", 12),
         LineSeparator(QStringLiteral("  Giacenza: ")), LineColumn("QtaGiacenza", 12),
         LineSeparator(QStringLiteral("  Note: ")), LineLast("Note")});
    return format;
}

ListWindowSetup Setup()
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Trova articoli in magazzino");
    s.banner = QStringLiteral("Trova articoli in magazzino");
    s.archive = ArticleArchive();
    s.findKey = &UltimaChiave;
    s.printTitle = QStringLiteral("Riepilogo articoli in magazzino");
    // Each entry is a control name, its caption and the record field it matches.
    s.criteria = {
        {"txtCodice", QStringLiteral("Codice articolo:"), "Codice"},
        {"txtTipologia", QStringLiteral("Tipologia:"), "Tipologia"},
        {"txtMarca", QStringLiteral("Marca:"), "Marca"},
        {"txtModello", QStringLiteral("Modello:"), "Modello"},
        {"txtDescrizione", QStringLiteral("Descrizione:"), "Descrizione"},
        {"txtAccessori", QStringLiteral("Accessori:"), "Accessori"},
        {"txtFornitore", QStringLiteral("Fornitore:"), "Fornitore"},
        {"txtDocumento", QStringLiteral("Estremi documento di acquisto:"), "Documento"},
        {"txtCollocazione", QStringLiteral("Collocazione in magazzino:"), "Collocazione"},
        {"txtNote", QStringLiteral("Note:"), "Note"},
    };
    s.callerMode = true;
    s.line = &ArticleLine();
    s.countLabel = QStringLiteral("Il presente elenco contiene %1 schede.");
    return s;
}
}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* parent) : ListWindow(Setup(), parent)
{
    setObjectName(QStringLiteral("frmTrovaMagazzino"));
}

QString TfrmTrovaMagazzino::Line(const CardRecord& r) { return ArticleLine().build(r); }
const ListLineFormat& TfrmTrovaMagazzino::LineFormat() { return ArticleLine(); }

void TfrmTrovaMagazzino::pick(const QString& mode, const CardRecord& r, int number)
{
    // Any other mode, or a missing card window, loads nothing.
    if (mode == QLatin1String("magazzino") && frmMagazzino) frmMagazzino->loadCard(r, number);
}
