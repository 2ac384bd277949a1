#include "common/ui/FocusSelection.h"
#include "common/ui/FieldSteps.h"
#include "common/ui/TextStart.h"
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
// See SelectTextOnFocus.
class FocusSelection : public QObject {
public:
    explicit FocusSelection(QLineEdit* edit) : QObject(edit), m_edit(edit)
    {
        // A text the program changes by itself while the field has its window's focus is
        // selected too; the user's own edits signal textEdited first.
        connect(edit, &QLineEdit::textEdited, this, [this] { m_userEdit = true; });
        connect(edit, &QLineEdit::textChanged, this, [this] {
            const bool user = m_userEdit;
            m_userEdit = false;
            if (!user) selectIfFocused();
        });
    }

    bool selectIfFocused()
    {
        if (m_edit->window()->focusWidget() != m_edit) return false;
        SelectWholeFromStart(m_edit);
        return true;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_edit) return false;
        m_comeback.see(m_edit, e);
        switch (e->type()) {
        case QEvent::FocusIn:
            focusIn(static_cast<QFocusEvent*>(e)->reason());
            break;
        case QEvent::FocusOut:
            m_clickSelects = false;
            m_heldButton = Qt::NoButton;
            break;
        case QEvent::MouseButtonPress: {
            // The click that gave the focus keeps the selection that the focus made: the edit
            // sees neither its press, which would put the cursor where it landed, nor the moves
            // and release that would select part of the text or copy it to the X11 selection.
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
        // A popup (the context menu) closing, or the window active again after a box or another
        // program, leaves the field as the user left it.
        if (reason == Qt::PopupFocusReason || m_comeback.givenBack(reason)) return;
        SelectWholeFromStart(m_edit);
        m_clickSelects = reason == Qt::MouseFocusReason;
    }

    QLineEdit* m_edit;
    WindowComeback m_comeback;
    bool m_userEdit = false;
    bool m_clickSelects = false;
    Qt::MouseButton m_heldButton = Qt::NoButton;  // of the focusing click, while it is down
};

FocusSelection* SelectionOf(QLineEdit* edit)
{
    for (QObject* c : edit->children())
        if (auto* s = dynamic_cast<FocusSelection*>(c)) return s;
    return nullptr;
}
}  // namespace

void SelectTextOnFocus(QLineEdit* edit)
{
    if (!SelectionOf(edit)) AddFieldStep(edit, FieldStep::Selection, new FocusSelection(edit));
}

bool SelectPutText(QLineEdit* edit)
{
    FocusSelection* s = SelectionOf(edit);
    return s && s->selectIfFocused();
}
