#pragma once
#include <QtCore/qnamespace.h>

class QEvent;
class QLineEdit;
class QWidget;

// Selects the whole text with the cursor at its start, so that its beginning shows.
void SelectWholeFromStart(QLineEdit* edit);
// An edit or combo edit shows the beginning of its text: the cursor goes to the start; a whole
// selection stays whole, its cursor at the start.
void ShowTextStart(QWidget* control);
// ... and does so each time the user leaves the field, and when the field takes the focus by the
// keyboard (Tab, Return, a dialog opening on it) or with its window shown anew: its whole text is
// then selected as Tab selects it, but with the cursor at the start.
void KeepTextStartInSight(QWidget* control);

// Tells, for a field, a focus that its window gives back when it is active again (a box closed,
// the user back from another program) from one it gets with the window shown anew: the first
// finds the field as the user left it, the second selects it as Tab would.
class WindowComeback {
public:
    // Every event of the field passes here.
    void see(const QWidget* field, const QEvent* e);
    // For a FocusIn with reason, seen last: whether the window gave the focus back.
    bool givenBack(Qt::FocusReason reason) const { return reason == Qt::ActiveWindowFocusReason && m_givenBack; }

private:
    bool m_left = false;       // the focus left with the window's activation, the field still shown
    bool m_givenBack = false;  // the last FocusIn came back that way
};
