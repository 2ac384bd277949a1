/*
 * Keeps two process-wide tables built on first use: one maps a caller mode to its card window, the
 * other maps a search name to the function that opens it. Card windows are held by QPointer, so a
 * deleted window reads back as nullptr, and each field call on its mode then does nothing or
 * returns an empty string.
 */
#include "common/ui/CardRegistry.h"
#include "common/ui/CardWindow.h"
#include <QHash>
#include <QPointer>

namespace {
QHash<QString, QPointer<CardWindow>>& cards()
{
    static QHash<QString, QPointer<CardWindow>> c;
    return c;
}

QHash<QString, PickerOpener>& pickers()
{
    static QHash<QString, PickerOpener> p;
    return p;
}
}  // namespace

void RegisterCard(const QString& mode, CardWindow* card)
{
    if (card)
        cards().insert(mode, card);
    else
        cards().remove(mode);
}

// A mode that was never registered yields a default null QPointer, so the result is nullptr, as it
// is for a deleted window.
CardWindow* CardForMode(const QString& mode) { return cards().value(mode).data(); }

void WriteCardField(const QString& mode, const char* field, const QString& text)
{
    if (CardWindow* card = CardForMode(mode)) card->writeField(field, text);
}

QString ReadCardField(const QString& mode, const char* field)
{
    CardWindow* card = CardForMode(mode);
    return card ? card->fieldText(field) : QString();
}

void LoadCardByMode(const QString& mode, const CardRecord& r, int number)
{
    if (CardWindow* card = CardForMode(mode)) card->loadCard(r, number);
}

PickerOpener RegisterPicker(const QString& name, PickerOpener open)
{
    PickerOpener before = pickers().value(name);
    if (open)
        pickers().insert(name, std::move(open));
    else
        pickers().remove(name);
    // The previous opener is returned even when the new one replaces it; it is empty when none was
    // registered.
    return before;
}

bool OpenPicker(const QString& name, QWidget* parent, const QString& mode)
{
    // This is a copy, so the opener stays alive even if it re-registers or unregisters name while
    // it runs.
    const PickerOpener open = pickers().value(name);
    if (!open) return false;
    open(parent, mode);
    return true;
}
