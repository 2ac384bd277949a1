#pragma once

class QLineEdit;

// The edit selects its whole text, the cursor at its start, when it gets the focus by mouse,
// keyboard or a program's setFocus (not when its window is merely active again; the focusing
// click keeps that selection), and when the program puts a text in while it has its window's
// focus (a card loaded, a new card, a pick).
void SelectTextOnFocus(QLineEdit* edit);
