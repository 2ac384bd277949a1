#pragma once
#include <QString>
#include <vector>

class QKeyEvent;
class QLabel;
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
};
}

// One row of a card window's field table: the field (a QLineEdit or an editable QComboBox),
// the field that Return moves the focus to, and its rules.
struct FieldConvention {
    QWidget* field;
    QWidget* next;
    unsigned rules;
};

// Installs every row: the yellow focus rectangle "eff" + the field's name without "txt"
// (the field then sits in a holder, FieldHolder(field), that takes its place in a layout),
// the Return chain (Return never releases the focus by itself), the key filter and the
// rewriting on key release and on exit.
void InstallFieldConventions(const std::vector<FieldConvention>& table);
QWidget* FieldHolder(QWidget* field);
// The digit filter: digits, Backspace, Delete, Left and Right pass (with money, also ","), and
// Tab where tabPasses.
bool DigitKeyPasses(const QKeyEvent* k, bool money = false, bool tabPasses = true);
// "effDitta" for "txtDitta".
QString FocusRectName(const QString& fieldName);

// A command and the hint it writes into the hint line while the pointer is over it.
struct CommandHint {
    QWidget* control;
    const char* hint;
};
// Picture commands get their hint; buttons and check boxes show it on entering.
void InstallHints(QLabel* hintLine, const std::vector<CommandHint>& table);

// The text of a card control (edit, combo edit, label), and setting it.
QString FieldText(const QWidget* control);
void SetFieldText(QWidget* control, const QString& text);
