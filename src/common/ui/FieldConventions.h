#pragma once
#include "common/ui/FieldRule.h"
#include <QString>
#include <functional>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QWidget;

// One row of a card window's field table: the field (a QLineEdit or an editable QComboBox),
// the control that Return moves the focus to, its rules and what leaving it does besides them
// (a money or whole-number exit, a pick rule). Leaving is a real exit (RealExit.h).
struct FieldConvention {
    QWidget* field;
    QWidget* next;
    unsigned rules;
    std::function<void()> onExit = {};
};

// Installs every row: the yellow focus rectangle "eff" + the field's name without "txt"
// (the field then sits in a holder, FieldHolder(field), that takes its place in a layout), and
// the row's rules (InstallFieldRules).
void InstallFieldConventions(const std::vector<FieldConvention>& table);
// The rules of one row, without a focus rectangle, as steps of the field (FieldSteps.h): the
// Return chain (Return never releases the focus by itself), the key filter, the entry guard,
// the selection on entering (FocusSelection.h), the rewriting on key release and on exit, and
// the row's exit.
void InstallFieldRules(const FieldConvention& row);
QWidget* FieldHolder(QWidget* field);
// The Return step alone: Return in field moves the focus to next, as Tab would, and goes no further.
void MoveOnReturn(QWidget* field, QWidget* next);
// The digit filter: digits, Backspace, Delete, Left and Right pass (with money, also "," and the
// numeric keypad's decimal key, which the entry guard turns into ","), and Tab where tabPasses;
// so do the keys that insert nothing (below) and paste and cut, whose text the field's entry
// guard judges.
bool DigitKeyPasses(const QKeyEvent* k, bool money = false, bool tabPasses = true);
// The numeric keypad's decimal key, whichever character the keyboard layout gives it.
bool IsKeypadDecimal(const QKeyEvent* k);
// The pick-only filter of a combo edit.
bool PickKeyPasses(const QKeyEvent* k);
// Keys that insert nothing and pass every key filter: Home, End, Esc, a modifier key on its own,
// select all, copy, undo and redo (which bring back only texts the field held). Left and Right,
// also with Shift, pass the filters by their key.
bool InsertsNothing(const QKeyEvent* k);
// Paste and cut by their keys (Ctrl+V, Shift+Insert, Ctrl+X, Shift+Delete).
bool PastesOrCuts(const QKeyEvent* k);
// The exits of a whole-number and of a money field (WholeExit, MoneyExit), never giving a text
// longer than the field holds.
std::function<void()> WholeNumberExit(QLineEdit* field);
std::function<void()> MoneyNumberExit(QLineEdit* field);
// "effDitta" for "txtDitta".
QString FocusRectName(const QString& fieldName);
