#pragma once
#include "common/record.h"
#include <QByteArray>
#include <QString>
#include <map>
#include <utility>
#include <vector>

// Field values of a card by field name.
using CardValues = std::map<QString, QString>;

// A record of the layout with the given field values, the others empty.
CardRecord MakeRecord(const RecordLayout& layout, const CardValues& values);

// The bytes of one record built by hand, size bytes long: each (offset, text) pair stores its
// length byte at offset and the text after it; the rest is zero.
QByteArray RecordBytes(int size, const std::vector<std::pair<int, QByteArray>>& fields);
