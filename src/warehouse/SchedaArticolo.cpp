/*
 * Sets out the printable article card sheet: its title, its PDF file name and the ordered rows
 * that each pair a caption with a record field. It also registers the help text of the article
 * card as section 0 of the warehouse chapter of the guide. The rows are rebuilt on every call, so
 * callers each get their own vector. The help is registered when this file's globals are
 * initialised, and kMagazzinoHelp keeps a reference to what RegisterHelp returns.
 */
#include "warehouse/SchedaArticolo.h"

// The title printed at the top of the sheet.
const QString kSchedaArticoloTitolo = QStringLiteral("SCHEDA ARTICOLO");
// The file name the sheet is given when it is exported as a PDF.
const QString kSchedaArticoloPdf = QStringLiteral("Articolo.pdf");

// Returns the 24 rows in this order. Captions and field names must stay paired, because each
// caption is shown beside the value of the field on its own line.
std::vector<CardSheetRow> ArticleSheetRows()
{
    // The sheet's own order: the stock before the cost, the threshold after the value.
    const std::pair<const char*, const char*> rows[] = {
        {"Codice articolo:", "Codice"},
        {"Tipologia:", "Tipologia"},
        {"Marca:", "Marca"},
        {"Modello:", "Modello"},
        {"Descrizione:", "Descrizione"},
        {"Accessori:", "Accessori"},
        {"Fornitore:", "Fornitore"},
        {"Recapito preferenziale:", "Recapiti"},
        {"Data acquisto:", "DataAcq"},
        {"Documento acquisto:", "Documento"},
        {"Modalità ordine merce:", "Ordine"},
        {"Giacenza:", "QtaGiacenza"},
        {"Costo:", "Costo"},
        {"Valore (costo x giacenza):", "ValoreGiacenza"},
        {"Preavviso sottoscorta:", "QtaSottoscorta"},
        {"Prezzo:", "Prezzo"},
        {"Aliquota IVA:", "PercIva"},
        {"Prezzo con IVA:", "Prezzo_con_Iva"},
        {"Collocazione in magazzino:", "Collocazione"},
        {"Consumo pneumatici:", "Consumo"},
        {"Aderenza pneumatici:", "Aderenza"},
        {"Rumorosità pneumatici:", "Rumore"},
        {"Onde nere pneumatici:", "Onde"},
        {"Note:", "Note"},
    };
    std::vector<CardSheetRow> sheet;
    // The captions go through fromUtf8 so that accented ones such as "Modalità" keep their
    // letters. Each row names exactly one field.
    for (const auto& [caption, field] : rows) sheet.push_back({QString::fromUtf8(caption), {Field(field)}});
    return sheet;
}

namespace {
// The paragraphs, in the order they appear in the help.
QStringList MagazzinoHelpParagraphs()
{
    return {
        QStringLiteral("L'applicazione Magazzino memorizza i dati degli articoli, che possono essere richiamati per "
                       "ottenere l'inventario parziale o totale della merce in giacenza con il valore complessivo del "
                       "capitale in magazzino. Permette di catalogare qualsiasi tipo di articolo e di visualizzare "
                       "l'elenco dei materiali in esaurimento."),
        QStringLiteral("Per ogni prodotto si compila una scheda con codice, tipologia, marca e modello, caratteristiche "
                       "principali, accessori, collocazione in magazzino, fornitore e relativi recapiti, data e documento "
                       "di acquisto; per gli pneumatici anche l'efficienza nei consumi, l'aderenza sul bagnato e la "
                       "rumorosità esterna di rotolamento."),
        QStringLiteral("Per inserire una scheda premere Nuovo, compilare le caselle e premere Salva; per modificarne una, "
                       "richiamarla con la ricerca o con le frecce di scorrimento, apportare le modifiche e premere Salva. "
                       "Il comando Stampa stampa la scheda, che può anche essere esportata in formato PDF."),
        QStringLiteral("Il campo Giacenza indica la quantità presente in magazzino; i pulsanti \"+\" e \"-\" permettono in "
                       "qualsiasi momento di aggiungere o sottrarre una certa quantità."),
        QStringLiteral("Il pulsante \"Calcola\" ricava il prezzo IVA inclusa dal prezzo senza IVA e dall'aliquota; "
                       "\"Calcola valore\" ricava il valore della giacenza moltiplicando il costo di acquisto per la "
                       "giacenza; \"Scorpora\" ricava il prezzo senza IVA dal prezzo IVA inclusa e dall'aliquota."),
        QStringLiteral("Il campo dell'avviso sottoscorta segnala quando la giacenza scende sotto il minimo indicato; il "
                       "comando Sottoscorta elenca tutti i prodotti in esaurimento."),
        QStringLiteral("Il campo Tipologia raggruppa gli articoli negli inventari parziali: su ogni scheda dello stesso "
                       "gruppo va scritto lo stesso valore."),
        QStringLiteral("Il campo Note accoglie qualsiasi altra informazione utile a ritrovare l'articolo con la ricerca "
                       "(per esempio prenotato da un acquirente, difettoso o danneggiato)."),
        QStringLiteral("Le ricerche funzionano con chiavi parziali su uno o più campi contemporaneamente (per esempio "
                       "tutta la merce di un fornitore, oppure tutti i materiali con determinati accessori) e i loro "
                       "risultati possono essere stampati."),
        QStringLiteral("Il comando \"Cerca sul Web\" apre il motore di ricerca sull'articolo visualizzato, filtrando per "
                       "marca e modello."),
        QStringLiteral("A ogni scheda si possono allegare fino a tre file (per esempio un documento di videoscrittura con "
                       "il carico e lo scarico della merce)."),
        QStringLiteral("Il comando \"Esporta archivio\" esporta tutte le schede in un file di foglio elettronico in formato "
                       "\".XLS\"."),
    };
}
}  // namespace

// Chapter Warehouse, section 0, under the application's title.
const HelpText& kMagazzinoHelp = RegisterHelp(GuideChapter::Warehouse, 0,
                                              QStringLiteral("Applicazione Magazzino Autoricambi."),
                                              MagazzinoHelpParagraphs());
