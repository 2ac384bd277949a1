#pragma once
#include <QByteArray>
#include <QString>
#include "common/errors.h"

// A small INI editor that touches one value and keeps every other byte of the text as it was.
// Section and key names match case-insensitively (ASCII letters) around blanks; lines starting
// with ';' or '#' are comments; values are read trimmed. The first key of that name in a section
// of that name is the one read and written.

// The value, or the empty text when the section or the key is missing.
QByteArray IniReadValue(const QByteArray& text, const QByteArray& section, const QByteArray& key);

// The text with the value replaced. A missing key is added after the last line of the first
// section of that name; a missing section is added at the end. New lines take the text's own
// line ending (CR LF when it has none).
QByteArray IniWriteValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                         const QByteArray& value);

// A settings file that exists but cannot be read, or cannot be written.
class IniFileError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// Reads a value from a file; a missing file reads as the empty text.
QByteArray IniReadFileValue(const QString& path, const QByteArray& section, const QByteArray& key);

// Replaces a value in a file (creating it when missing): the whole text is written to a temporary
// file in the same folder, synced and renamed over the old one; where no file can be created
// there, it fails and the old file stays as it was (it is never written in place).
void IniWriteFileValue(const QString& path, const QByteArray& section, const QByteArray& key,
                       const QByteArray& value);
