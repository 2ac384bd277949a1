#pragma once
#include <QByteArray>
#include <QString>

// Windows-1252, the archives' code page. A character it cannot hold becomes '?'.
// Bytes that the code page leaves undefined (81, 8D, 8F, 90, 9D) read as the control
// characters of the same code, as Windows does, so every byte reads as some character.
QByteArray ToCp1252(const QString& s);
QString FromCp1252(const char* data, int size);
inline QString FromCp1252(const QByteArray& b) { return FromCp1252(b.constData(), int(b.size())); }
char ToCp1252Char(QChar c);
// Whether the code page holds the character, or every character of the text.
bool FitsCp1252(QChar c);
bool FitsCp1252(QStringView s);
QChar FromCp1252Char(unsigned char b);
// The characters of size bytes of Windows-1252 written at out (room for size characters);
// returns the end of what was written.
QChar* WidenCp1252(const char* data, qsizetype size, QChar* out);
