#include "common/record.h"
#include "common/cp1252.h"
#include "common/text.h"
#include <stdexcept>

RecordLayout::RecordLayout(const char* typeName, const FieldDef* fields, int count)
    : m_typeName(typeName), m_fields(fields, fields + count)
{
    m_offsets.reserve(std::size_t(count));
    for (const FieldDef& f : m_fields) {
        m_offsets.push_back(m_size);
        m_size += f.capacity + 1;
    }
}

int RecordLayout::indexOf(const QString& name) const
{
    for (int i = 0; i < fieldCount(); ++i)
        if (name == QLatin1String(m_fields[std::size_t(i)].name)) return i;
    return -1;
}

const RecordLayout& FornitoreLayout()
{
    static const RecordLayout layout("TSchedaFornitore", Records::TSchedaFornitore);
    return layout;
}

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
    int len = static_cast<unsigned char>(m_bytes[off]);
    if (len > cap) len = cap;
    return FromCp1252(m_bytes.constData() + off + 1, len);
}

QString CardRecord::value(const QString& name) const { return value(fieldIndex(name)); }

void CardRecord::setValue(int field, const QString& text)
{
    const int off = m_layout->offset(field);
    const int cap = m_layout->capacity(field);
    const QByteArray enc = ToCp1252(Trim(text).left(cap));
    char* d = m_bytes.data();
    d[off] = char(enc.size());
    std::copy(enc.begin(), enc.end(), d + off + 1);
}

void CardRecord::setValue(const QString& name, const QString& text) { setValue(fieldIndex(name), text); }
