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

private:
    int fieldIndex(const QString& name) const;
    const RecordLayout* m_layout;
    QByteArray m_bytes;
};
