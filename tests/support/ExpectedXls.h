#pragma once
#include <QByteArray>
#include <utility>
#include <vector>

// One header cell of an exported sheet: its title as the file stores it and its width.
using XlsHeaderCell = std::pair<QByteArray, int>;

// The spreadsheet file an export writes, spelled out by hand: the fixed head naming the
// worksheet, one bold header cell per column, then one row of text cells per given row (a row
// with another number of cells than the header fails the test).
QByteArray ExpectedXls(const QByteArray& worksheet, const std::vector<XlsHeaderCell>& header,
                       const std::vector<std::vector<QByteArray>>& rows);
