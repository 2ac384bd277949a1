#pragma once
#include <QRect>
#include <QString>

class QFont;
class QPoint;
class QWidget;

// A user's value in a tooltip shows as it was typed: nothing in it is taken as markup or loads
// anything, its blanks stay as they are, and a value too long for one line wraps, at blanks where
// it can and inside a word too long for a line of its own, so that the tip is never wider than
// the screen it shows on.

// The tooltip text that shows value so, on lines no wider than width pixels of font.
QString PlainTipText(const QString& value, const QFont& font, int width);
// Shows value in a tooltip, as QToolTip::showText(pos, ..., w, rect) would show a text of its
// own, fitted to the screen at pos; an empty value hides the tooltip.
void ShowPlainTip(const QPoint& pos, const QString& value, QWidget* w, const QRect& rect = QRect());
