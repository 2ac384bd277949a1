#include "common/ui/PathField.h"
#include "common/ui/FieldSteps.h"
#include "common/ui/PlainTip.h"
#include "common/ui/RealExit.h"
#include <QHelpEvent>
#include <QLineEdit>

namespace {
void ShowEnd(QLineEdit* field) { field->setCursorPosition(int(field->text().size())); }
}  // namespace

void ShowPathEnd(QLineEdit* field)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
        field->setToolTip(text);
        // While the field has the focus its cursor stays where the user put it.
        if (!field->hasFocus()) ShowEnd(field);
    });
    // A context menu or another window taking the focus is no exit.
    OnRealExit(field, [field] { ShowEnd(field); });
    field->setToolTip(field->text());
    // A path may hold any character a file name can: its tooltip shows it as it is.
    AddFieldStep(field, FieldStep::Tip, [field](QObject*, QEvent* e) {
        if (e->type() != QEvent::ToolTip || field->toolTip().isEmpty()) return false;
        ShowPlainTip(static_cast<QHelpEvent*>(e)->globalPos(), field->toolTip(), field);
        return true;
    });
    ShowEnd(field);
}
