#pragma once
#include <QString>

class QLineEdit;
class QWidget;

// The text of a card control (edit, combo edit, label), and setting it.
QString FieldText(const QWidget* control);
// Puts a text in as the program does when it loads a card, starts a new one or takes a pick: the
// field shows the beginning of the text; a number field that has its window's focus selects it
// whole, the same text as before included.
void SetFieldText(QWidget* control, const QString& text);
// The program's own rewrite of an edit's text (a number made whole at save, a computation): the
// same text leaves the edit as the user left it, selection and cursor included, where setText
// would drop the selection and put the cursor at the end.
void RewriteText(QLineEdit* edit, const QString& text);
