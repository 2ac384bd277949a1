#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

// Editing rules of a card field, combined with |.
namespace FieldRule {
enum : unsigned {
    None = 0,
    Digits = 1 << 0,          // key filter: digits, Backspace, Delete, Left, Right
    Money = 1 << 1,           // the digit filter that also lets "," pass
    TrimOnRelease = 1 << 2,   // every key release trims the text
    UpperOnRelease = 1 << 3,  // ... and upper-cases a-z
    TrimOnExit = 1 << 4,      // leaving the field trims the text
    UpperOnExit = 1 << 5,     // ... and upper-cases a-z
    UpperNoTrimOnRelease = 1 << 6,  // every key release upper-cases a-z, blanks stay
    UpperNoTrimOnExit = 1 << 7,     // leaving the field upper-cases a-z, blanks stay
    PickOnly = 1 << 8,        // key filter of a combo edit whose value comes from its list: no
                              // characters; Backspace, Delete, Left, Right, Tab, Up, Down, F4,
                              // Alt+Down and the keys that insert nothing pass
};
}

// One row of a card window's field table: the field (a QLineEdit or an editable QComboBox),
// the field that Return moves the focus to, its rules and what leaving it does besides them
// (a money or whole-number exit, a pick rule). Leaving means that the focus really moves to
// another control of the same window: opening the field's own list, a popup or another window,
// or the window losing activation, is no exit.
struct FieldConvention {
    QWidget* field;
    QWidget* next;
    unsigned rules;
    std::function<void()> onExit = {};
};

// Installs every row: the yellow focus rectangle "eff" + the field's name without "txt"
// (the field then sits in a holder, FieldHolder(field), that takes its place in a layout),
// the Return chain (Return never releases the focus by itself), the key filter and the
// rewriting on key release and on exit.
void InstallFieldConventions(const std::vector<FieldConvention>& table);
QWidget* FieldHolder(QWidget* field);
// A card field (edit or combo edit) refuses every edit, typed, pasted or dropped, that would add
// a character the archive's code page cannot hold; the text stays as it was. Installed on every
// row above and on every edit that a card window binds to a field.
void RefuseUnstorableText(QWidget* field);
// The digit filter: digits, Backspace, Delete, Left and Right pass (with money, also ","), and
// Tab where tabPasses; so do the keys that insert nothing (below) and paste and cut, whose text
// the field's entry guard judges.
bool DigitKeyPasses(const QKeyEvent* k, bool money = false, bool tabPasses = true);
// The pick-only filter of a combo edit.
bool PickKeyPasses(const QKeyEvent* k);
// Keys that insert nothing and pass every key filter: Home, End, Esc, a modifier key on its own,
// select all, copy, undo and redo (which bring back only texts the field held). Left and Right,
// also with Shift, pass the filters by their key.
bool InsertsNothing(const QKeyEvent* k);
// Paste and cut by their keys (Ctrl+V, Shift+Insert, Ctrl+X, Shift+Delete).
bool PastesOrCuts(const QKeyEvent* k);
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
// - A digit or money line edit selects its text as SelectTextOnFocus says.
// Installed on every row of InstallFieldConventions.
void GuardFieldEntry(QWidget* field, unsigned rules);
// The edit selects its whole text, the cursor at its start, when it gets the focus by mouse,
// keyboard or a program's setFocus (not when its window is merely active again; the focusing
// click keeps that selection), and when the program puts a text in while it has its window's
// focus (a card loaded, a new card, a pick).
void SelectTextOnFocus(QLineEdit* edit);
// The mouse wheel changes a combo or a spin box only while it has the focus; otherwise the wheel
// goes on to the widget behind it, and it never gives them the focus. Application-wide, for the
// widgets made before and after; installing it again does nothing.
void KeepWheelOffUnfocusedInputs();
// Runs action each time the focus really leaves field (IsRealExit).
void OnRealExit(QWidget* field, std::function<void()> action);
// Whether a FocusOut of field is a real exit: the focus went to another control of its window.
bool IsRealExit(const QWidget* field, Qt::FocusReason reason);
// "effDitta" for "txtDitta".
QString FocusRectName(const QString& fieldName);

// The text of a card control (edit, combo edit, label), and setting it.
QString FieldText(const QWidget* control);
// Sets the text and shows its beginning (a number field with the focus: selected whole).
void SetFieldText(QWidget* control, const QString& text);

// An edit or combo edit shows the beginning of its text: the cursor goes to the start.
void ShowTextStart(QWidget* control);
// ... and does so each time the user leaves the field, and when the field takes the focus by the
// keyboard (Tab, Return, a dialog opening on it): its whole text is then selected as usual, but
// with the cursor at the start.
void KeepTextStartInSight(QWidget* control);
// An edit or combo edit too narrow for its text shows the whole text in its tooltip.
void ShowWholeTextInTip(QWidget* control);
// The least width at which the edit shows sample whole in its own font.
int WholeTextWidth(const QWidget* control, const QString& sample);

// A combo edit without a selected item that keeps its text and what of it is in sight (Qt empties
// an editable combo's text on setCurrentIndex(-1), and addItems() selects the first item).
void ClearComboSelection(QComboBox* combo);
// Adds the items, keeping the combo's text, what of it is in sight and its selection as they were.
void AddComboItems(QComboBox* combo, const QStringList& items);
// Whether text is exactly one of the combo's items.
bool IsListedText(const QComboBox* combo, const QString& text);
// The pick rule: a text that is not exactly one of the items (after trimming) is emptied.
void KeepOnlyListedText(QComboBox* combo);
