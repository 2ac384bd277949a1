#pragma once
#include "common/ui/FieldRule.h"

class QWidget;

// A card field (edit or combo edit) refuses every edit, typed, pasted or dropped, that would add
// a character the archive's code page cannot hold; the text stays as it was. Installed on every
// row of InstallFieldConventions and on every edit that a card window binds to a field.
void RefuseUnstorableText(QWidget* field);
// The entry guard of a field with a key filter (rules Digits, Money or PickOnly).
// - A digit or money field holds at every moment digits only (Digits), or digits with at most
//   one "," (Money): every edit, typed, pasted at the cursor or over a selection, dropped, from
//   an input method, is judged on the text it would leave and refused whole when that text breaks
//   the rule; the field then stays as it was. The numeric keypad's decimal key types "," in a
//   money field, whatever character the layout gives it, and nothing in a digit field.
// - Text that arrives in one piece (paste by key, context menu or middle button, drag and drop,
//   an input method's commit) is trimmed and taken only when all of it fits the field and its
//   rule; a pick field (PickOnly) takes exactly one of its list's items, which then replaces the
//   whole text. A drop replaces the whole text of any of these fields.
// - A digit or money line edit selects its text as SelectNumberOnEntry says.
// Installed on every row of InstallFieldConventions.
void GuardFieldEntry(QWidget* field, unsigned rules);
// Whether field holds a number by its rule (Digits or Money).
bool IsNumberField(QWidget* field);
