#pragma once

class QLineEdit;

// The edit selects its whole text, the cursor at its start, when it gets the focus by mouse,
// keyboard, a program's setFocus or its window shown anew (not when its window is merely active
// again: the user finds it as they left it; the focusing click keeps that selection), and when
// the program puts a text in while it has its window's focus. A selection step of the edit.
void SelectTextOnFocus(QLineEdit* edit);
// The program has just put a text into edit (a card loaded, a new card, a pick), whether or not
// it is the text the edit held: an edit that selects on focus and has its window's focus selects
// it whole. Whether it did.
bool SelectPutText(QLineEdit* edit);
