/*
 * Builds each record layout by adding up the field capacities into offsets, and reads and writes
 * length-prefixed Windows-1252 fields in a CardRecord's byte array. That array either belongs to
 * the record or is a view of bytes held elsewhere; copying a view always yields a record that owns
 * its bytes.
 */
#include "common/record.h"
#include "common/cp1252.h"
#include "common/text.h"
#include <cstring>
#include <stdexcept>

RecordLayout::RecordLayout(const char* typeName, const FieldDef* fields, int count)
    : m_typeName(typeName), m_fields(fields, fields + count)
{
    m_offsets.reserve(std::size_t(count));
    for (const FieldDef& f : m_fields) {
        m_offsets.push_back(m_size);
        // Each field takes its capacity plus the length byte: in the supplier layout, Ditta starts
        // at 0, Titolare at 51 and Recapito at 172.
        m_size += f.capacity + 1;
    }
}

int RecordLayout::indexOf(const QString& name) const
{
    for (int i = 0; i < fieldCount(); ++i)
        if (name == QLatin1String(m_fields[std::size_t(i)].name)) return i;
    return -1;
}

const QString kFlagYes = QStringLiteral("S\u00EC");
const QString kFlagNo = QStringLiteral("No");

// Each accessor builds its layout on the first call as a function-local static and returns that
// same object on every later call.
#define RECORD_LAYOUT(Accessor, Type)                              \
    const RecordLayout& Accessor()                                 \
    {                                                              \
        static const RecordLayout layout(#Type, Records::Type);    \
        return layout;                                             \
    }
RECORD_LAYOUT(FornitoreLayout, TSchedaFornitore)
RECORD_LAYOUT(ArticoloLayout, TSchedaArticolo)
RECORD_LAYOUT(AutomezzoLayout, TSchedaAutomezzo)
RECORD_LAYOUT(ClienteLayout, TSchedaCliente)
RECORD_LAYOUT(ScadenzaLayout, TSchedaScadenza)
#undef RECORD_LAYOUT

CardRecord::CardRecord(const RecordLayout& layout)
    : m_layout(&layout), m_bytes(layout.size(), '\0')
{
}

CardRecord::CardRecord(const RecordLayout& layout, QByteArray bytes)
    : m_layout(&layout), m_bytes(std::move(bytes))
{
    if (m_bytes.size() != layout.size()) throw std::invalid_argument("record of the wrong size");
}

int CardRecord::fieldIndex(const QString& name) const
{
    const int i = m_layout->indexOf(name);
    if (i < 0) throw std::out_of_range("unknown field " + name.toStdString());
    return i;
}

QString CardRecord::value(int field) const
{
    const int off = m_layout->offset(field);
    const int cap = m_layout->capacity(field);
    // The length byte is read unsigned, so it ranges from 0 to 255; clamping it to the capacity
    // keeps a bad length from reading into the next field.
    int len = static_cast<unsigned char>(m_bytes[off]);
    if (len > cap) len = cap;
    return FromCp1252(m_bytes.constData() + off + 1, len);
}

QString CardRecord::value(const QString& name) const { return value(fieldIndex(name)); }

void CardRecord::setValue(int field, const QString& text)
{
    const int off = m_layout->offset(field);
    const int cap = m_layout->capacity(field);
    // Each stored byte is one character, so the cut is made on the encoded text.
    const QByteArray enc = ToCp1252(Trim(text)).left(cap);
    char* d = m_bytes.data();  // a view detaches into bytes of its own here
    m_view = false;
    d[off] = char(enc.size());
    std::copy(enc.begin(), enc.end(), d + off + 1);
}

void CardRecord::setValue(const QString& name, const QString& text) { setValue(fieldIndex(name), text); }

void CardRecord::assign(const char* data)
{
    // The bytes of a view are not written through; assign gives the record a new array of its own
    // instead of copying into the viewed memory.
    if (m_view) {
        m_bytes = QByteArray(data, m_layout->size());
        m_view = false;
        return;
    }
    std::memcpy(m_bytes.data(), data, std::size_t(m_bytes.size()));
}

void CardRecord::view(const char* data)
{
    // setRawData does not copy, so data must outlive the record for as long as it stays a view.
    m_bytes.setRawData(data, m_layout->size());
    m_view = true;
}

CardRecord::CardRecord(const CardRecord& other)
    : m_layout(other.m_layout),
      m_bytes(other.m_view ? QByteArray(other.m_bytes.constData(), other.m_bytes.size()) : other.m_bytes)
{
}

CardRecord& CardRecord::operator=(const CardRecord& other)
{
    if (this != &other) {
        m_layout = other.m_layout;
        m_bytes = other.m_view ? QByteArray(other.m_bytes.constData(), other.m_bytes.size()) : other.m_bytes;
        m_view = false;
    }
    return *this;
}
