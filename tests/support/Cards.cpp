/*
 * Builds test records, either through a layout or as raw bytes with length-prefixed fields.
 */
#include "Cards.h"

CardRecord MakeRecord(const RecordLayout& layout, const CardValues& values)
{
    CardRecord r(layout);
    for (const auto& [field, value] : values) r.setValue(field, value);
    return r;
}

QByteArray RecordBytes(int size, const std::vector<std::pair<int, QByteArray>>& fields)
{
    QByteArray b(size, '\0');
    for (const auto& [offset, text] : fields) {
        // For example "abc" at offset 4 gives byte 3 at 4 and the text at 5 to 7.
        b[offset] = char(text.size());
        b.replace(offset + 1, int(text.size()), text);
    }
    return b;
}
