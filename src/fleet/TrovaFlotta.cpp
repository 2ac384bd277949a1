/*
 * The vehicle search list, which also serves as the vehicle picker for other cards. Setup() builds
 * a ListWindowSetup from search criteria, one shared line format and a file-level key string,
 * which keeps the last search between openings. pick() chooses its work by caller mode. It either
 * loads the whole card or writes selected trimmed fields, by name, into the card registered under
 * that mode. OpenVehicleSearch puts the mode into lblMemory before the window runs.
 */
#include "fleet/TrovaFlotta.h"
#include "common/archive.h"
#include "common/listline.h"
#include "common/record.h"
#include "common/text.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/Modal.h"
#include <QLabel>
#include <utility>

namespace {
// Outlives each search window, so a new search opens with the last key; s.findKey points here.
QString UltimaChiave;

const ListLineFormat& VehicleLine()
{
    // Built once, on the first call. Brand and model share 30 characters, followed by plate 12,
    // owner 25 and contact 15, with the notes last.
    static const ListLineFormat format(AutomezzoLayout(),
        {LineJoined("Marca", "Modello", 30), LineSeparator(QStringLiteral("  Targa: ")), LineColumn("Targa", 12),
         LineSeparator(QStringLiteral("  ")), LineColumn("Conducente", 25), LineSeparator(QStringLiteral("  Tel. ")),
         LineColumn("Recapito", 15), LineSeparator(QStringLiteral("  ")), LineLast("Note")});
    return format;
}

ListWindowSetup Setup()
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Trova automezzi in archivio");
    s.banner = QStringLiteral("Trova automezzi in archivio");
    s.archive = VehicleArchive();
    // The list window reads and writes the key through this pointer.
    s.findKey = &UltimaChiave;
    s.printTitle = QStringLiteral("Riepilogo parco automezzi");
    s.criteria = {
        {"txtVeicolo", QStringLiteral("Tipo veicolo:"), "Veicolo"},
        {"txtAlimentazione", QStringLiteral("Alimentazione:"), "Alimentazione"},
        {"txtMarca", QStringLiteral("Marca:"), "Marca"},
        {"txtModello", QStringLiteral("Modello:"), "Modello"},
        {"txtTarga", QStringLiteral("Targa:"), "Targa"},
        {"txtTelaio", QStringLiteral("Telaio:"), "Telaio"},
        {"txtConducente", QStringLiteral("Proprietario:"), "Conducente"},
        {"txtCodFisc", QStringLiteral("Codice fiscale:"), "CodiceFiscale"},
        {"txtIncidenti", QStringLiteral("Incidenti subiti:"), "Incidenti"},
        {"txtNote", QStringLiteral("Note:"), "Note"},
    };
    s.callerMode = true;
    s.line = &VehicleLine();
    // %1 is replaced with the number of cards in the summary.
    s.countLabel = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    return s;
}

// Fields written by field name into another card: (target field, value).
using Writes = std::vector<std::pair<const char*, QString>>;

// Each pair goes to the card registered under mode, field by field, through WriteCardField.
void Write(const char* mode, const Writes& writes)
{
    for (const auto& [field, text] : writes) WriteCardField(QLatin1String(mode), field, text);
}
}  // namespace

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget* parent) : ListWindow(Setup(), parent)
{
    setObjectName(QStringLiteral("frmTrovaFlotta"));
}

// Both calls use the same format object, so the search and the for-sale list build identical
// lines.
QString TfrmTrovaFlotta::Line(const CardRecord& r) { return VehicleLine().build(r); }
const ListLineFormat& TfrmTrovaFlotta::LineFormat() { return VehicleLine(); }

void TfrmTrovaFlotta::pick(const QString& mode, const CardRecord& r, int number)
{
    // Every value written to another card is trimmed first.
    auto v = [&r](const char* field) { return Trim(r.value(QLatin1String(field))); };
    if (mode == QLatin1String("flotta")) {
        // Loads the whole record, and its number, into the vehicle card window.
        LoadCardByMode(mode, r, number);
    } else if (mode == QLatin1String("clienti")) {
        // One brand field holds brand and model, joined as they are; its card keeps what fits.
        Write("clienti", {{"Veicolo", v("Veicolo")},
                          {"Marca", v("Marca") + QLatin1Char(' ') + v("Modello")},
                          {"Colore", v("Colore")},
                          {"Immatricolazione", v("Immatricolazione")},
                          {"Alimentazione", v("Alimentazione")},
                          {"Targa", v("Targa")}});
    } else if (mode == QLatin1String("scadenzario")) {
        // The deadline card has separate brand and model fields and also receives the owner's
        // name, fiscal code and contact.
        Write("scadenzario", {{"Veicolo", v("Veicolo")},
                              {"Marca", v("Marca")},
                              {"Modello", v("Modello")},
                              {"Colore", v("Colore")},
                              {"Alimentazione", v("Alimentazione")},
                              {"Targa", v("Targa")},
                              {"Conducente", v("Conducente")},
                              {"CodiceFiscale", v("CodiceFiscale")},
                              {"Recapito", v("Recapito")}});
    }
}

void OpenVehicleSearch(QWidget* parent, const QString& mode)
{
    TfrmTrovaFlotta w(parent);
    // The mode must be in the label before runModal, because the header comment says it decides
    // what a pick writes.
    w.lblMemory->setText(mode);
    runModal(&w);
}
