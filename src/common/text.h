#pragma once
#include <QString>

// Text rules of the program: trimming strips blanks and control characters (code <= 32),
// case folding touches only the letters a-z and A-Z.
QString Trim(const QString& s);
QString UpperCase(const QString& s);
QString LowerCase(const QString& s);

// First / last n characters (the whole text when shorter).
QString LeftStr(const QString& s, int n);
QString RightStr(const QString& s, int n);
// count characters from the 1-based position start (empty when start is past the end).
QString MidStr(const QString& s, int start, int count);

// True when s is not empty and holds only the digits 0-9.
bool IsStrANumber(const QString& s);

// The trimmed value padded with blanks on the right and cut, so exactly width characters.
QString PadCut(const QString& value, int width);
