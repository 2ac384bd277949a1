#include "common/ui/FocusSelection.h"
#include "common/ui/FieldSteps.h"
#include "common/ui/LineEdit.h"
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

void SelectWholeFromStart(QLineEdit* edit)
{
    const int size = int(edit->text().size());
    if (edit->selectedText().size() != size || edit->cursorPosition() != 0) edit->setSelection(size, -size);
}

namespace {
// See SelectTextOnEntry and SelectNumberOnEntry.
class EntrySelection : public QObject {
public:
    EntrySelection(QWidget* field, QLineEdit* edit) : QObject(field), m_field(field), m_edit(edit) {}

    void makeNumber()
    {
        if (m_number) return;
        m_number = true;
        // A text the program changes by itself while the field has its window's focus is
        // selected too; the user's own edits signal textEdited first.
        connect(m_edit, &QLineEdit::textEdited, this, [this] { m_userEdit = true; });
        connect(m_edit, &QLineEdit::textChanged, this, [this] {
            const bool user = m_userEdit;
            m_userEdit = false;
            if (!user) selectIfFocused();
        });
    }

    bool selectIfFocused()
    {
        if (!m_number || m_field->window()->focusWidget() != m_field) return false;
        SelectWholeFromStart(m_edit);
        return true;
    }

    void select()
    {
        if (m_edit->inputMask().isEmpty()) SelectWholeFromStart(m_edit);
    }

    bool onFocusOrClick(QObject* o, QEvent* e)
    {
        if (o != m_field) return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            focusIn(static_cast<QFocusEvent*>(e)->reason());
            break;
        case QEvent::FocusOut:
            // A window hidden takes the focus with its activation too, but is shown anew later.
            m_left = static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason && m_field->isVisible();
            m_clickSelects = false;
            m_heldButton = Qt::NoButton;
            break;
        case QEvent::Hide:
            // Minimising hides the children spontaneously; the window comes back as it was.
            if (!e->spontaneous()) m_left = false;
            break;
        case QEvent::MouseButtonPress: {
            // The click that gave a number field the focus keeps the selection that the focus
            // made: the edit sees neither its press, which would put the cursor where it landed,
            // nor the moves and release that would select part of the text or copy it to the X11
            // selection.
            m_heldButton = Qt::NoButton;
            if (!m_clickSelects) break;
            m_clickSelects = false;
            const Qt::MouseButton b = static_cast<QMouseEvent*>(e)->button();
            if (b != Qt::LeftButton && b != Qt::MiddleButton) break;
            m_heldButton = b;
            return true;
        }
        case QEvent::MouseMove:
            return m_heldButton != Qt::NoButton && (static_cast<QMouseEvent*>(e)->buttons() & m_heldButton);
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() != m_heldButton || m_heldButton == Qt::NoButton) break;
            m_heldButton = Qt::NoButton;
            return true;
        default:
            break;
        }
        return false;
    }

private:
    void focusIn(Qt::FocusReason reason)
    {
        const bool givenBack = reason == Qt::ActiveWindowFocusReason && m_left;
        m_left = false;
        switch (reason) {
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
        case Qt::NoFocusReason:
            return;  // a popup or menu closing gives the field back as it was
        case Qt::MouseFocusReason:
            if (!m_number) return;  // the click puts the cursor
            select();
            m_clickSelects = true;
            return;
        default:
            if (!givenBack) select();
        }
    }

    QWidget* m_field;
    QLineEdit* m_edit;
    bool m_number = false;
    bool m_left = false;       // the focus left with the window's activation, the field still shown
    bool m_userEdit = false;
    bool m_clickSelects = false;
    Qt::MouseButton m_heldButton = Qt::NoButton;  // of the focusing click, while it is down
};

EntrySelection* RuleOf(QWidget* field)
{
    if (!field) return nullptr;
    for (QObject* c : field->children())
        if (auto* s = dynamic_cast<EntrySelection*>(c)) return s;
    return nullptr;
}
}  // namespace

void SelectTextOnEntry(QWidget* field)
{
    QLineEdit* edit = LineEditOf(field);
    if (!edit || RuleOf(field)) return;
    auto* rule = new EntrySelection(field, edit);
    AddFieldStep(field, FieldStep::Selection, rule, &EntrySelection::onFocusOrClick);
}

void SelectNumberOnEntry(QLineEdit* edit)
{
    SelectTextOnEntry(edit);
    RuleOf(edit)->makeNumber();
}

bool SelectPutText(QLineEdit* edit)
{
    EntrySelection* s = RuleOf(edit);
    return s && s->selectIfFocused();
}

void FocusField(QWidget* field)
{
    // The focus event selects the text, but a field that has the focus already gets none, nor
    // does one in a window that is not active: the selection is made here too, and a window
    // that its activation gives the field back to leaves it so.
    field->setFocus(Qt::OtherFocusReason);
    if (EntrySelection* rule = RuleOf(field)) rule->select();
}
