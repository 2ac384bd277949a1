#pragma once

class QLineEdit;
class QWidget;

// The selection rule of an edit or a combo edit: a field that gets the focus from the keyboard
// (Tab, Backtab, a shortcut, the Return chain), from the program (FocusField, a setFocus) or with
// its window shown anew selects its whole text, the cursor at its start so that its beginning
// shows: what is typed next replaces it; End, Home or an arrow puts the cursor. A field that its
// window gives back unchanged when it is active again (after a box the user closed, or after
// another program) or that a closing popup gives back is as the user left it; a click puts the
// cursor where it lands. A selection step of the field; installing it again does nothing.
void SelectTextOnEntry(QWidget* field);
// The rule of a number field: besides, the click that gives it the focus selects its text and
// keeps that selection, and a text the program puts in while the field has its window's focus
// (a card loaded under it, a computation) is selected too (SelectPutText).
void SelectNumberOnEntry(QLineEdit* edit);
// The program has just put a text into edit (a card loaded, a new card, a pick), whether or not
// it is the text the edit held: a number field that has its window's focus selects it whole.
// Whether it did.
bool SelectPutText(QLineEdit* edit);
// The program puts the focus in field (a command's or a warning's "focus to the field", a
// dialog's field as it shows): its text is selected as on Tab, also when the field has the focus
// already or its window is not active yet (a box still closing over it), and stays so when the
// window's activation gives the field the focus.
void FocusField(QWidget* field);
// Selects the whole text with the cursor at its start, so that its beginning shows.
void SelectWholeFromStart(QLineEdit* edit);
