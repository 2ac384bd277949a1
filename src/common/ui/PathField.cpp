#include "common/ui/PathField.h"
#include <QEvent>
#include <QLineEdit>

namespace {
void ShowEnd(QLineEdit* field)
{
    field->setToolTip(field->text());
    field->setCursorPosition(int(field->text().size()));
}

class PathEndOnExit : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut) ShowEnd(static_cast<QLineEdit*>(o));
        return QObject::eventFilter(o, e);
    }
};
}  // namespace

void ShowPathEnd(QLineEdit* field)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field] { ShowEnd(field); });
    field->installEventFilter(new PathEndOnExit(field));
    ShowEnd(field);
}
