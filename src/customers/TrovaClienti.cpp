/*
 * Builds the customer search on the shared list window. Setup fills a ListWindowSetup with the
 * customer archive, ten search criteria and the line format. Every window built here keeps its
 * last key in one file-level string. CustomerLineFormat keeps two static line formats, one ending
 * in the notes and one in the pending issues, which this search and the recontact list both use. A
 * pick reads the caller mode and either loads the whole card or copies three owner fields into the
 * vehicle card.
 */
#include "customers/TrovaClienti.h"
#include "common/archive.h"
#include "common/listline.h"
#include "common/record.h"
#include "common/text.h"
#include "common/ui/CardRegistry.h"
#include "common/ui/Modal.h"
#include <QLabel>

namespace {
// Setup stores this string's address as the find key, so every customer search window shares this
// one string and it outlives each of them.
QString UltimaChiave;

ListLineFormat CustomerLine(const char* last)
{
    // Fixed columns of 30, 20, 20 and 10 characters for name, contact, make and plate, with
    // captions between them, then the field named by last.
    return ListLineFormat(ClienteLayout(),
        {LineColumn("Cliente", 30), LineSeparator(QStringLiteral("  Tel. ")), LineColumn("Recapito", 20),
         LineSeparator(QStringLiteral("  ")), LineColumn("Marca", 20), LineSeparator(QStringLiteral("  Targa: ")),
         LineColumn("Targa", 10), LineSeparator(QStringLiteral("  ")), LineLast(last)});
}

ListWindowSetup Setup()
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Trova Clienti in archivio");
    s.banner = QStringLiteral("Trova Clienti in archivio");
    s.archive = CustomerArchive();
    s.findKey = &UltimaChiave;
    s.printTitle = QStringLiteral("Riepilogo Clienti");
    // Each criterion pairs a widget object name and its caption with the card field it searches.
    s.criteria = {
        {"txtCliente", QStringLiteral("Cognome e nome Cliente:"), "Cliente"},
        {"txtComuneRes", QStringLiteral("Comune di residenza:"), "ComuneRes"},
        {"txtPartitaIva", QStringLiteral("Partita IVA:"), "NumeroPartitaIva"},
        {"txtCodFisc", QStringLiteral("Codice fiscale:"), "CodiceFiscale"},
        {"txtVeicolo", QStringLiteral("Tipo veicolo:"), "Veicolo"},
        {"txtMarca", QStringLiteral("Marca e modello:"), "Marca"},
        {"txtAlimentazione", QStringLiteral("Alimentazione:"), "Alimentazione"},
        {"txtTarga", QStringLiteral("Targa:"), "Targa"},
        {"txtQuestioni", QStringLiteral("Questioni in sospeso:"), "Questioni"},
        {"txtNote", QStringLiteral("Note:"), "Note"},
    };
    s.callerMode = true;
    // Points at a static format, so the pointer stays valid after Setup returns.
    s.line = &CustomerLineFormat(false);
    s.countLabel = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    return s;
}
}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* parent) : ListWindow(Setup(), parent)
{
    setObjectName(QStringLiteral("frmTrovaClienti"));
}

QString TfrmTrovaClienti::Line(const CardRecord& r) { return CustomerListLine(r, false); }

const ListLineFormat& CustomerLineFormat(bool pendingIssues)
{
    // Both formats are built once, on the first call, so the references returned here stay valid
    // for the rest of the program.
    static const ListLineFormat notes = CustomerLine("Note"), issues = CustomerLine("Questioni");
    return pendingIssues ? issues : notes;
}

QString CustomerListLine(const CardRecord& r, bool pendingIssues) { return CustomerLineFormat(pendingIssues).build(r); }

void TfrmTrovaClienti::pick(const QString& mode, const CardRecord& r, int number)
{
    if (mode == QLatin1String("clienti")) {
        LoadCardByMode(mode, r, number);
    } else if (mode == QLatin1String("flotta")) {
        // The owner of the vehicle card; its position and other fields stay.
        WriteCardField(mode, "Conducente", Trim(r.value(QStringLiteral("Cliente"))));
        WriteCardField(mode, "CodiceFiscale", Trim(r.value(QStringLiteral("CodiceFiscale"))));
        WriteCardField(mode, "Recapito", Trim(r.value(QStringLiteral("Recapito"))));
    }
}

void OpenCustomerSearch(QWidget* parent, const QString& mode)
{
    // The window is a local: the mode goes into its lblMemory before it is shown, and the window
    // is destroyed when this function returns.
    TfrmTrovaClienti w(parent);
    w.lblMemory->setText(mode);
    runModal(&w);
}
