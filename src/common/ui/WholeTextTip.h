#pragma once

class QString;
class QWidget;

// An edit or combo edit too narrow for its text shows the whole text in its tooltip.
void ShowWholeTextInTip(QWidget* control);
// The least width at which the edit shows sample whole in its own font.
int WholeTextWidth(const QWidget* control, const QString& sample);
