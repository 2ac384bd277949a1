#pragma once

class QLineEdit;
class QWidget;

// The line edit of a field: the edit itself or a combo's edit; nullptr for other controls.
QLineEdit* LineEditOf(QWidget* control);
