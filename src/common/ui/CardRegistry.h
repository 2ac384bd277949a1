#pragma once
#include "common/record.h"
#include <QString>
#include <functional>

class CardWindow;
class QWidget;

// Writes into another card window go through its caller mode and the record field names, never
// through control names: "fornitori", "magazzino", "flotta", "clienti", "scadenzario" and
// "Scadenzario" each name one standing card window.

// A card window registers its CardWindow under each of its caller modes; nullptr unregisters.
// The registry forgets a card window that is deleted.
void RegisterCard(const QString& mode, CardWindow* card);
// The card window of a caller mode; nullptr when none is registered.
CardWindow* CardForMode(const QString& mode);
// Writes text into the control bound to the record field of the card window of mode. No window
// registered: nothing happens. A field that the window does not bind throws std::logic_error.
void WriteCardField(const QString& mode, const char* field, const QString& text);
// The text of the control bound to field (empty when no window is registered); a field that
// the window does not bind throws std::logic_error.
QString ReadCardField(const QString& mode, const char* field);
// Loads a whole card into the card window of mode (every bound field, trimmed) and makes
// number its position. No window registered: nothing happens.
void LoadCardByMode(const QString& mode, const CardRecord& r, int number);

// Searches that other subsystems open, by their unit name ("TrovaFornitori", "TrovaFlotta",
// "TrovaClienti"). open shows the window modally with the caller mode in its lblMemory.
// nullptr unregisters; returns the opener registered before under name.
using PickerOpener = std::function<void(QWidget* parent, const QString& mode)>;
PickerOpener RegisterPicker(const QString& name, PickerOpener open);
// Opens the search registered under name; false, and nothing shown, when none is registered.
bool OpenPicker(const QString& name, QWidget* parent, const QString& mode);
