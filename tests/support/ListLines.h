#pragma once
#include <QString>
#include <QStringList>

class QListWidget;

// n blanks.
QString Blanks(int n);
// v padded with blanks or cut to width characters, as a list line's column.
QString Padded(const QString& v, int width);
// The texts of a list's items, top to bottom.
QStringList Lines(const QListWidget* l);
// Double-clicks a list's row with the mouse; the first click selects it.
void DoubleClick(QListWidget* l, int row);
