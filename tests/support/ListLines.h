#pragma once
#include <QString>
#include <QStringList>

class LineList;

// n blanks.
QString Blanks(int n);
// v padded with blanks or cut to width characters, as a list line's column.
QString Padded(const QString& v, int width);
// The lines of a list, top to bottom.
QStringList Lines(const LineList* l);
// Double-clicks a list's row with the mouse; the first click selects it.
void DoubleClick(LineList* l, int row);
