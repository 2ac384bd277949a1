#pragma once
#include <QtCore/qnamespace.h>
#include <functional>

class QWidget;

// Leaving a field means that the focus really moves to another control of the same window:
// opening the field's own list, a popup or another window, or the window losing activation, is
// no exit.
bool IsRealExit(const QWidget* field, Qt::FocusReason reason);
// Runs action, as an exit step of the field, each time the focus really leaves it.
void OnRealExit(QWidget* field, std::function<void()> action);
