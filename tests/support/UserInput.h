#pragma once
#include <QString>
#include <Qt>

class QLineEdit;
class QWidget;

// What a user does to the windows, as the desktop delivers it to the program.

// Shows the window and waits until it is the active one.
void Activate(QWidget* w);
// Keys typed into the focused widget.
void Type(const QString& text);
void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// The numeric keypad's decimal key as a keyboard layout gives it: "." (Italian) or ",".
void KeypadDecimal(const QString& text = QStringLiteral("."));
// The context menu of the field as a right click opens it, and its paste command.
void PasteByMenu(QLineEdit* edit);
// Text dragged from another program and dropped in the middle of the field.
void Drop(QLineEdit* edit, const QString& text);
// Text that an input method commits into the focused field.
void Commit(const QString& text);
