#include "common/ui/FocusSelection.h"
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
        // A text the program puts in (a card loaded, a new or duplicated card, a pick) while the
        // field has its window's focus is selected as if the focus had just come; the user's own
        // edits signal textEdited first.
        connect(edit, &QLineEdit::textEdited, this, [this] { m_userEdit = true; });
        connect(edit, &QLineEdit::textChanged, this, [this] {
            const bool user = m_userEdit;
            m_userEdit = false;
            if (!user && m_edit->window()->focusWidget() == m_edit) selectWhole();
        });
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_edit) return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            focusIn(static_cast<QFocusEvent*>(e)->reason());
            break;
        case QEvent::FocusOut:
            // Its window going inactive (a message box, another program) leaves the field as the
            // user left it for when the window comes back.
            m_keptFocus = static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason;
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
        const bool kept = m_keptFocus;
        m_keptFocus = false;
        if (reason == Qt::PopupFocusReason) return;
        if (reason == Qt::ActiveWindowFocusReason && kept) return;
        selectWhole();
        m_clickSelects = reason == Qt::MouseFocusReason;
    }

    // The whole text, with the cursor at its start so that its beginning shows.
    void selectWhole()
    {
        const int size = int(m_edit->text().size());
        if (m_edit->selectedText().size() != size || m_edit->cursorPosition() != 0) m_edit->setSelection(size, -size);
    }

    QLineEdit* m_edit;
    bool m_keptFocus = false;
    bool m_userEdit = false;
    bool m_clickSelects = false;
    Qt::MouseButton m_heldButton = Qt::NoButton;  // of the focusing click, while it is down
};
}  // namespace

void SelectTextOnFocus(QLineEdit* edit) { edit->installEventFilter(new FocusSelection(edit)); }
