/*
 * Returns the QLineEdit a field types into: the edit itself, a combo box's own edit, or nullptr.
 */
#include "common/ui/LineEdit.h"
#include <QComboBox>
#include <QLineEdit>

QLineEdit* LineEditOf(QWidget* control)
{
    if (auto* e = qobject_cast<QLineEdit*>(control)) return e;
    // A combo box that is not editable has no line edit, so this also yields nullptr.
    if (auto* c = qobject_cast<QComboBox*>(control)) return c->lineEdit();
    return nullptr;
}
