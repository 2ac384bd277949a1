#pragma once
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <vector>

// A card record is a packed run of length-prefixed 8-bit strings: a field of capacity N takes
// N + 1 bytes (length byte, then the characters in Windows-1252).
struct FieldDef {
    const char* name;
    int capacity;
};

template <std::size_t N>
constexpr int RecordSizeOf(const FieldDef (&fields)[N])
{
    int size = 0;
    for (const FieldDef& f : fields) size += f.capacity + 1;
    return size;
}

namespace Records {
inline constexpr FieldDef TSchedaFornitore[] = {
    {"Ditta", 50},          {"Titolare", 120},       {"Recapito", 50},
    {"IndirizzoRes", 50},   {"ProvRes", 2},          {"ComuneRes", 50},
    {"CapRes", 5},          {"Pagamento", 250},      {"TelCasa", 30},
    {"TelUff", 30},         {"TelCel", 30},          {"Fax", 30},
    {"Email", 50},          {"CodiceFiscale", 16},   {"NumeroCarta", 30},
    {"ScadeCarta", 30},     {"NumeroPartitaIva", 11}, {"CodiceIban", 27},
    {"Articoli", 250},      {"Offerte", 250},        {"Ordine", 250},
    {"Questioni", 250},     {"Note", 250},           {"DaRicontattare", 2},
    {"File01", 250},        {"File02", 250},         {"File03", 250},
    {"Desc01", 250},        {"Desc02", 250},         {"Desc03", 250},
};
static_assert(RecordSizeOf(TSchedaFornitore) == 3643, "TSchedaFornitore is 3643 bytes");

inline constexpr FieldDef TSchedaArticolo[] = {
    {"Codice", 30},         {"Tipologia", 250},      {"Marca", 250},
    {"Modello", 250},       {"Accessori", 250},      {"Descrizione", 250},
    {"Fornitore", 250},     {"Recapiti", 50},        {"DataAcq", 50},
    {"Costo", 15},          {"ValoreGiacenza", 15},  {"Documento", 250},
    {"Ordine", 250},        {"Prezzo", 15},          {"PercIva", 2},
    {"Prezzo_con_Iva", 15}, {"Collocazione", 250},   {"QtaGiacenza", 15},
    {"QtaSottoscorta", 15}, {"Consumo", 12},         {"Aderenza", 12},
    {"Rumore", 12},         {"Onde", 12},            {"Note", 250},
    {"File01", 250},        {"File02", 250},         {"File03", 250},
    {"Desc01", 250},        {"Desc02", 250},         {"Desc03", 250},
    {"Cartella", 250},      {"CartellaDesc", 250},
};
static_assert(RecordSizeOf(TSchedaArticolo) == 4802, "TSchedaArticolo is 4802 bytes");

inline constexpr FieldDef TSchedaAutomezzo[] = {
    {"Veicolo", 50},          {"Marca", 50},           {"Modello", 50},
    {"Colore", 50},           {"Alimentazione", 50},   {"Targa", 30},
    {"Impianti", 250},        {"Telaio", 50},          {"Immatricolazione", 30},
    {"Cilindrata", 30},       {"Cavalli", 30},         {"DataAcq", 30},
    {"PrezzoAcq", 30},        {"Telepass", 50},        {"Posti", 30},
    {"Peso", 30},             {"Viacard", 50},         {"Litro", 30},
    {"Uso", 50},              {"Pneumatici", 120},     {"Assi", 30},
    {"Ambientale", 30},       {"EstremiLibretto", 250}, {"Compagnia", 50},
    {"Incidenti", 250},       {"Stato", 30},           {"Conducente", 50},
    {"CodiceFiscale", 16},    {"Recapito", 50},        {"Disponibile", 2},
    {"Note", 250},            {"File01", 250},         {"File02", 250},
    {"File03", 250},          {"Desc01", 250},         {"Desc02", 250},
    {"Desc03", 250},
};
static_assert(RecordSizeOf(TSchedaAutomezzo) == 3635, "TSchedaAutomezzo is 3635 bytes");

inline constexpr FieldDef TSchedaCliente[] = {
    {"Cliente", 50},          {"DataNasc", 30},        {"ComuneNasc", 50},
    {"ProvNasc", 2},          {"Sesso", 1},            {"Recapito", 50},
    {"IndirizzoRes", 50},     {"ProvRes", 2},          {"ComuneRes", 50},
    {"CapRes", 5},            {"Estremi", 250},        {"TelCasa", 30},
    {"TelUff", 30},           {"TelCel", 30},          {"Fax", 30},
    {"Email", 50},            {"CodiceFiscale", 16},   {"NumeroCarta", 30},
    {"ScadeCarta", 30},       {"NumeroPartitaIva", 11}, {"CodiceIban", 27},
    {"Veicolo", 50},          {"Marca", 50},           {"Colore", 50},
    {"Immatricolazione", 30}, {"Alimentazione", 50},   {"Targa", 30},
    {"Questioni", 250},       {"Note", 250},           {"DaRicontattare", 2},
    {"File01", 250},          {"File02", 250},         {"File03", 250},
    {"Desc01", 250},          {"Desc02", 250},         {"Desc03", 250},
};
static_assert(RecordSizeOf(TSchedaCliente) == 3122, "TSchedaCliente is 3122 bytes");

inline constexpr FieldDef TSchedaScadenza[] = {
    {"Giorno", 2},            {"Mese", 10},            {"Anno", 4},
    {"DataScadenza", 10},     {"OreApp", 2},           {"MinutiApp", 2},
    {"Ora", 5},               {"Avviso", 3},           {"Conducente", 50},
    {"CodiceFiscale", 16},    {"Recapito", 50},        {"Veicolo", 50},
    {"Marca", 50},            {"Modello", 50},         {"Colore", 50},
    {"Alimentazione", 50},    {"Targa", 30},           {"Manutenzione", 50},
    {"Dettagli", 250},        {"Ricambi", 250},        {"Costo", 15},
    {"Contatto", 50},         {"Note", 250},           {"AppDaConfermare", 2},
    {"Effettuata", 2},
};
static_assert(RecordSizeOf(TSchedaScadenza) == 1328, "TSchedaScadenza is 1328 bytes");
}  // namespace Records

// Offsets and sizes of one record type, computed from its field table.
class RecordLayout {
public:
    RecordLayout(const char* typeName, const FieldDef* fields, int count);
    template <std::size_t N>
    RecordLayout(const char* typeName, const FieldDef (&fields)[N]) : RecordLayout(typeName, fields, int(N)) {}

    const char* typeName() const { return m_typeName; }
    int size() const { return m_size; }
    int fieldCount() const { return int(m_fields.size()); }
    const char* fieldName(int i) const { return m_fields[std::size_t(i)].name; }
    int capacity(int i) const { return m_fields[std::size_t(i)].capacity; }
    int offset(int i) const { return m_offsets[std::size_t(i)]; }
    // Index of the named field; -1 when the record has no such field.
    int indexOf(const QString& name) const;

private:
    const char* m_typeName;
    std::vector<FieldDef> m_fields;
    std::vector<int> m_offsets;
    int m_size = 0;
};

const RecordLayout& FornitoreLayout();
const RecordLayout& ArticoloLayout();
const RecordLayout& AutomezzoLayout();
const RecordLayout& ClienteLayout();
const RecordLayout& ScadenzaLayout();

// The texts of a yes/no flag field.
extern const QString kFlagYes;  // "Sì", stored as 53 EC
extern const QString kFlagNo;   // "No"

// The bytes of one record and their text values.
class CardRecord {
public:
    explicit CardRecord(const RecordLayout& layout);           // every field empty
    CardRecord(const RecordLayout& layout, QByteArray bytes);  // bytes must be layout.size() long

    const RecordLayout& layout() const { return *m_layout; }
    const QByteArray& bytes() const { return m_bytes; }

    // The stored value, as stored (a length byte above the capacity reads as the capacity).
    QString value(int field) const;
    QString value(const QString& name) const;  // throws std::out_of_range for an unknown field
    // Stores the value trimmed and cut to the capacity.
    void setValue(int field, const QString& text);
    void setValue(const QString& name, const QString& text);
    // Replaces every byte with layout().size() bytes from data.
    void assign(const char* data);
    // Makes the record a view of layout().size() bytes owned by someone else, without copying.
    // A copy of a view owns its bytes, so it outlives what the view looked at.
    void view(const char* data);

    CardRecord(const CardRecord& other);
    CardRecord& operator=(const CardRecord& other);
    CardRecord(CardRecord&&) noexcept = default;
    CardRecord& operator=(CardRecord&&) noexcept = default;

private:
    int fieldIndex(const QString& name) const;
    const RecordLayout* m_layout;
    QByteArray m_bytes;
    bool m_view = false;
};
