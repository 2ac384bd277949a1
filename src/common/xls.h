#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>
#include "common/errors.h"
#include <vector>

// Spreadsheet export: an HTML table with the office spreadsheet markers, in Windows-1252, one
// line with no line break, which spreadsheet programs open as a worksheet.

// A header cell of the file: its fixed title and width.
struct XlsColumn {
    QString title;
    int width;
};

// The text of a cell: Unicode text, or bytes already in Windows-1252 (not encoded again).
struct XlsText {
    XlsText() = default;
    XlsText(QStringView unicode) : text(unicode) {}
    XlsText(QByteArrayView bytes) : cp1252(bytes), encoded(true) {}

    QStringView text;
    QByteArrayView cp1252;
    bool encoded = false;
};

// The text of one cell: row 0..rows-1, column 0..columns-1 (the exported columns only). The
// text viewed must stay valid until the next call from the same thread: the cells of a large
// file are asked for by several threads at once, so the function may only read what it shares.
using XlsCell = std::function<XlsText(int row, int column)>;

// Any failure while the file is created, written or put in place.
class XlsError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// The whole file. Cell texts and titles are trimmed and written as text: "&", "<" and ">" become
// entities, so a spreadsheet shows them as typed; characters Windows-1252 cannot hold become '?'.
QByteArray XlsBytes(const QString& worksheet, const std::vector<XlsColumn>& columns, int rows,
                    const XlsCell& cell);

// Writes the file at path: to a temporary file in the same folder, renamed over the old one at
// the end, so a failure leaves the old file (or none) in place. Throws XlsError.
void WriteXls(const QString& path, const QString& worksheet, const std::vector<XlsColumn>& columns,
              int rows, const XlsCell& cell);
