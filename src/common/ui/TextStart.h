#pragma once

class QWidget;

// An edit or combo edit shows the beginning of its text: the cursor goes to the start; a whole
// selection stays whole, its cursor at the start.
void ShowTextStart(QWidget* control);
// ... and does so each time the user leaves the field; the field takes the focus as
// SelectTextOnEntry says, its whole text selected from the start.
void KeepTextStartInSight(QWidget* control);
