/*
 * Describes the supplier card sheet: its title, PDF file name and 24 rows, each a caption with one
 * record field. SupplierCardSheet takes the filled sheet from the window's frame, so it needs a
 * fully built window.
 */
#include "suppliers/SchedaFornitore.h"
#include "suppliers/Fornitori.h"

const QString kSchedaFornitoreTitolo = QStringLiteral("SCHEDA ANAGRAFICA FORNITORE");
const QString kSchedaFornitorePdf = QStringLiteral("Fornitore.pdf");

std::vector<CardSheetRow> SupplierSheetRows()
{
    // The rows follow the card's sections: the town before the province, VAT before the card.
    const std::pair<const char*, const char*> rows[] = {
        {"Denominazione Ditta:", "Ditta"},
        {"Titolare o responsabile:", "Titolare"},
        {"Recapito preferenziale:", "Recapito"},
        {"Indirizzo:", "IndirizzoRes"},
        {"Città:", "ComuneRes"},
        {"Provincia:", "ProvRes"},
        {"CAP:", "CapRes"},
        {"Modalità pagamento:", "Pagamento"},
        {"Tel. casa:", "TelCasa"},
        {"Tel. ufficio:", "TelUff"},
        {"Tel. cellulare:", "TelCel"},
        {"Fax:", "Fax"},
        {"E-mail:", "Email"},
        {"Codice fiscale:", "CodiceFiscale"},
        {"Partita IVA:", "NumeroPartitaIva"},
        {"Carta di credito n.", "NumeroCarta"},
        {"Scadenza carta di credito:", "ScadeCarta"},
        {"IBAN:", "CodiceIban"},
        {"Articoli forniti:", "Articoli"},
        {"Offerte e sconti:", "Offerte"},
        {"Modalità di ordine merce:", "Ordine"},
        {"Questioni in sospeso:", "Questioni"},
        {"Da ricontattare:", "DaRicontattare"},
        {"Note:", "Note"},
    };
    std::vector<CardSheetRow> sheet;
    // Captions are read as UTF-8 because some hold accented letters; each row gets exactly one
    // field.
    for (const auto& [caption, field] : rows) sheet.push_back({QString::fromUtf8(caption), {Field(field)}});
    return sheet;
}

// frame() is set in the window's constructor, so w must be fully built.
CardSheet SupplierCardSheet(const TfrmFornitori& w) { return w.frame()->sheet(); }
