#pragma once
#include "common/ui/FieldRule.h"
#include <QString>
#include <QtCore/qnamespace.h>
#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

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
// Runs action each time the focus really leaves field (IsRealExit).
void OnRealExit(QWidget* field, std::function<void()> action);
// Whether a FocusOut of field is a real exit: the focus went to another control of its window.
bool IsRealExit(const QWidget* field, Qt::FocusReason reason);
// "effDitta" for "txtDitta".
QString FocusRectName(const QString& fieldName);
