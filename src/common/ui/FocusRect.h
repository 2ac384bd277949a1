#pragma once
#include <QString>

class QWidget;

// Puts field into a holder with a yellow rectangle behind it, 4 pixels larger on every side,
// named effName, shown while the field has the focus and hidden otherwise. Returns the holder,
// which takes the field's place in a layout.
QWidget* WithFocusRect(QWidget* field, const QString& effName);
