#pragma once
#include <QString>

class QLineEdit;
class QWidget;

// The line edit of a card control: the edit itself or a combo's edit; nullptr for others.
QLineEdit* LineEditOf(QWidget* control);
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
