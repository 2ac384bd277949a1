/*
 * Checks each of the five fixed-width record layouts against a hand-written table of field names,
 * byte offsets and capacities, and against the record's total size. Fields are listed in layout
 * order, and each one starts one byte after the previous field ends, so offset(n+1) = offset(n) +
 * capacity(n) + 1; for example, Ditta at 0 with 50 bytes puts Titolare at 51. The single test
 * walks kLayouts and calls each layout accessor. It compares the type name and field count, then
 * every field both by index and by name lookup, and finally the size.
 */
#include "common/record.h"
#include <gtest/gtest.h>
#include <vector>

// The record layouts against the byte-offset columns of the record descriptions.
namespace {
// One expected field: its name as the layout reports it, its first byte, and its capacity in
// bytes, not counting the one-byte gap after it.
struct Expected {
    const char* name;
    int offset;
    int capacity;
};

// Supplier fields in layout order; the last one, Desc03 at 3392 with 250 bytes, ends the record at
// 3392 + 250 + 1 = 3643.
const std::vector<Expected> kFornitore = {
    {"Ditta", 0, 50}, {"Titolare", 51, 120}, {"Recapito", 172, 50},
    {"IndirizzoRes", 223, 50}, {"ProvRes", 274, 2}, {"ComuneRes", 277, 50},
    {"CapRes", 328, 5}, {"Pagamento", 334, 250}, {"TelCasa", 585, 30},
    {"TelUff", 616, 30}, {"TelCel", 647, 30}, {"Fax", 678, 30},
    {"Email", 709, 50}, {"CodiceFiscale", 760, 16}, {"NumeroCarta", 777, 30},
    {"ScadeCarta", 808, 30}, {"NumeroPartitaIva", 839, 11}, {"CodiceIban", 851, 27},
    {"Articoli", 879, 250}, {"Offerte", 1130, 250}, {"Ordine", 1381, 250},
    {"Questioni", 1632, 250}, {"Note", 1883, 250}, {"DaRicontattare", 2134, 2},
    {"File01", 2137, 250}, {"File02", 2388, 250}, {"File03", 2639, 250},
    {"Desc01", 2890, 250}, {"Desc02", 3141, 250}, {"Desc03", 3392, 250},
};

// Article fields; the last one, CartellaDesc at 4551 with 250 bytes, gives the size 4551 + 250 + 1
// = 4802.
const std::vector<Expected> kArticolo = {
    {"Codice", 0, 30}, {"Tipologia", 31, 250}, {"Marca", 282, 250},
    {"Modello", 533, 250}, {"Accessori", 784, 250}, {"Descrizione", 1035, 250},
    {"Fornitore", 1286, 250}, {"Recapiti", 1537, 50}, {"DataAcq", 1588, 50},
    {"Costo", 1639, 15}, {"ValoreGiacenza", 1655, 15}, {"Documento", 1671, 250},
    {"Ordine", 1922, 250}, {"Prezzo", 2173, 15}, {"PercIva", 2189, 2},
    {"Prezzo_con_Iva", 2192, 15}, {"Collocazione", 2208, 250}, {"QtaGiacenza", 2459, 15},
    {"QtaSottoscorta", 2475, 15}, {"Consumo", 2491, 12}, {"Aderenza", 2504, 12},
    {"Rumore", 2517, 12}, {"Onde", 2530, 12}, {"Note", 2543, 250},
    {"File01", 2794, 250}, {"File02", 3045, 250}, {"File03", 3296, 250},
    {"Desc01", 3547, 250}, {"Desc02", 3798, 250}, {"Desc03", 4049, 250},
    {"Cartella", 4300, 250}, {"CartellaDesc", 4551, 250},
};

// Automezzo fields; Desc03 at 3384 with 250 bytes gives 3384 + 250 + 1 = 3635.
const std::vector<Expected> kAutomezzo = {
    {"Veicolo", 0, 50}, {"Marca", 51, 50}, {"Modello", 102, 50},
    {"Colore", 153, 50}, {"Alimentazione", 204, 50}, {"Targa", 255, 30},
    {"Impianti", 286, 250}, {"Telaio", 537, 50}, {"Immatricolazione", 588, 30},
    {"Cilindrata", 619, 30}, {"Cavalli", 650, 30}, {"DataAcq", 681, 30},
    {"PrezzoAcq", 712, 30}, {"Telepass", 743, 50}, {"Posti", 794, 30},
    {"Peso", 825, 30}, {"Viacard", 856, 50}, {"Litro", 907, 30},
    {"Uso", 938, 50}, {"Pneumatici", 989, 120}, {"Assi", 1110, 30},
    {"Ambientale", 1141, 30}, {"EstremiLibretto", 1172, 250}, {"Compagnia", 1423, 50},
    {"Incidenti", 1474, 250}, {"Stato", 1725, 30}, {"Conducente", 1756, 50},
    {"CodiceFiscale", 1807, 16}, {"Recapito", 1824, 50}, {"Disponibile", 1875, 2},
    {"Note", 1878, 250}, {"File01", 2129, 250}, {"File02", 2380, 250},
    {"File03", 2631, 250}, {"Desc01", 2882, 250}, {"Desc02", 3133, 250},
    {"Desc03", 3384, 250},
};

// Cliente fields; the one-byte Sesso at 136 pushes Recapito to 136 + 1 + 1 = 138, and Desc03 gives
// the size 2871 + 250 + 1 = 3122.
const std::vector<Expected> kCliente = {
    {"Cliente", 0, 50}, {"DataNasc", 51, 30}, {"ComuneNasc", 82, 50},
    {"ProvNasc", 133, 2}, {"Sesso", 136, 1}, {"Recapito", 138, 50},
    {"IndirizzoRes", 189, 50}, {"ProvRes", 240, 2}, {"ComuneRes", 243, 50},
    {"CapRes", 294, 5}, {"Estremi", 300, 250}, {"TelCasa", 551, 30},
    {"TelUff", 582, 30}, {"TelCel", 613, 30}, {"Fax", 644, 30},
    {"Email", 675, 50}, {"CodiceFiscale", 726, 16}, {"NumeroCarta", 743, 30},
    {"ScadeCarta", 774, 30}, {"NumeroPartitaIva", 805, 11}, {"CodiceIban", 817, 27},
    {"Veicolo", 845, 50}, {"Marca", 896, 50}, {"Colore", 947, 50},
    {"Immatricolazione", 998, 30}, {"Alimentazione", 1029, 50}, {"Targa", 1080, 30},
    {"Questioni", 1111, 250}, {"Note", 1362, 250}, {"DaRicontattare", 1613, 2},
    {"File01", 1616, 250}, {"File02", 1867, 250}, {"File03", 2118, 250},
    {"Desc01", 2369, 250}, {"Desc02", 2620, 250}, {"Desc03", 2871, 250},
};

// Scadenza fields, the shortest record; Effettuata at 1325 with 2 bytes gives 1325 + 2 + 1 = 1328.
const std::vector<Expected> kScadenza = {
    {"Giorno", 0, 2}, {"Mese", 3, 10}, {"Anno", 14, 4},
    {"DataScadenza", 19, 10}, {"OreApp", 30, 2}, {"MinutiApp", 33, 2},
    {"Ora", 36, 5}, {"Avviso", 42, 3}, {"Conducente", 46, 50},
    {"CodiceFiscale", 97, 16}, {"Recapito", 114, 50}, {"Veicolo", 165, 50},
    {"Marca", 216, 50}, {"Modello", 267, 50}, {"Colore", 318, 50},
    {"Alimentazione", 369, 50}, {"Targa", 420, 30}, {"Manutenzione", 451, 50},
    {"Dettagli", 502, 250}, {"Ricambi", 753, 250}, {"Costo", 1004, 15},
    {"Contatto", 1020, 50}, {"Note", 1071, 250}, {"AppDaConfermare", 1322, 2},
    {"Effettuata", 1325, 2},
};

// Ties a type name to its layout accessor, its expected field table and its expected total size in
// bytes.
struct LayoutCase {
    const char* type;
    // Pointer to a function that takes nothing and returns a const reference; the test calls it to
    // get the layout under check.
    const RecordLayout& (*layout)();
    const std::vector<Expected>* fields;
    // Expected record size; the test also requires it to equal the last offset + capacity + 1, so
    // the table and this number must change together.
    int size;
};

const LayoutCase kLayouts[] = {
    {"TSchedaFornitore", &FornitoreLayout, &kFornitore, 3643},
    {"TSchedaArticolo", &ArticoloLayout, &kArticolo, 4802},
    {"TSchedaAutomezzo", &AutomezzoLayout, &kAutomezzo, 3635},
    {"TSchedaCliente", &ClienteLayout, &kCliente, 3122},
    {"TSchedaScadenza", &ScadenzaLayout, &kScadenza, 1328},
};
}  // namespace

TEST(RecordLayouts, MatchTheDocumentedOffsetsCapacitiesAndSizes)
{
    for (const LayoutCase& c : kLayouts) {
        // Labels every failure below with the type name, and the inner trace adds the field name,
        // so a mismatch points to its record and field.
        SCOPED_TRACE(c.type);
        const RecordLayout& l = c.layout();
        EXPECT_STREQ(l.typeName(), c.type);
        // Fatal on purpose: the loop below indexes the table by the layout's count, and with a
        // longer layout it would read past the table's end. Note that it ends the whole test, not
        // just this layout.
        ASSERT_EQ(l.fieldCount(), int(c.fields->size()));
        for (int i = 0; i < l.fieldCount(); ++i) {
            const Expected& e = (*c.fields)[std::size_t(i)];
            SCOPED_TRACE(e.name);
            EXPECT_STREQ(l.fieldName(i), e.name);
            EXPECT_EQ(l.offset(i), e.offset);
            EXPECT_EQ(l.capacity(i), e.capacity);
            // Name lookup must lead back to the same index, so two fields sharing a name could not
            // both pass.
            EXPECT_EQ(l.indexOf(QString::fromLatin1(e.name)), i);
        }
        const Expected& last = c.fields->back();
        // Checks the table itself: the record ends one byte after the last field, just as every
        // field is followed by one byte.
        EXPECT_EQ(last.offset + last.capacity + 1, c.size);
        EXPECT_EQ(l.size(), c.size);
    }
}
