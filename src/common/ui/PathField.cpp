#include "common/ui/PathField.h"
#include "common/ui/FieldConventions.h"
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {
void ShowEnd(QLineEdit* field) { field->setCursorPosition(int(field->text().size())); }

class PathEndOnExit : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A context menu or another window taking the focus is no exit: the cursor stays where
        // the user put it.
        if (e->type() == QEvent::FocusOut) {
            auto* field = static_cast<QLineEdit*>(o);
            if (IsRealExit(field, static_cast<QFocusEvent*>(e)->reason())) ShowEnd(field);
        }
        return QObject::eventFilter(o, e);
    }
};
}  // namespace

void ShowPathEnd(QLineEdit* field)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
        field->setToolTip(text);
        // Typing in the field keeps its cursor where the user types.
        if (!field->hasFocus()) ShowEnd(field);
    });
    field->installEventFilter(new PathEndOnExit(field));
    field->setToolTip(field->text());
    ShowEnd(field);
}
