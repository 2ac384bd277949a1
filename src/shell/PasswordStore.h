#pragma once
#include <QString>

// The access password store: a plain INI file "unins000.dll" in the program folder, section
// "Accesso", key "Valore", holding the scrambled password.
namespace PasswordStore {
QString path();                       // in the program folder
// The stored value; the empty text when the file, section or key is missing.
// Throws IniFileError when the file exists but cannot be read.
QString read();
// Replaces the stored value, keeping the rest of the file: the whole file is replaced at once,
// never written in place. Throws IniFileError on failure (the old file then stays as it was).
void write(const QString& value);

// The first-access password, as stored (upper case).
extern const QString kFirstAccessPassword;
// For the set-up: writes a store holding the scrambled first-access password into folder,
// only when no store exists there. Returns true when it created one; throws IniFileError
// when it could not.
bool createIfMissing(const QString& folder);
}  // namespace PasswordStore
