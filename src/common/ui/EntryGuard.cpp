#include "common/ui/EntryGuard.h"
#include "common/cp1252.h"
#include "common/text.h"
#include "common/ui/FieldText.h"
#include "common/ui/FocusSelection.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QValidator>

namespace {
// Whether text keeps a number field's rule: digits only (Digits); digits and at most one ","
// (Money). Any text keeps the rule of a field without one.
bool HoldsNumberRule(const QString& text, unsigned rules)
{
    if (!(rules & (FieldRule::Digits | FieldRule::Money))) return true;
    int commas = 0;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') continue;
        if (c == u',' && (rules & FieldRule::Money) && ++commas == 1) continue;
        return false;
    }
    return true;
}

// Refuses an edit that leaves a character the code page cannot hold, or that breaks the field's
// number rule. A text that came in some other way (a card loaded from the archive) stays
// editable: the line edit undoes only edits that turn a valid text invalid.
class FieldTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override
    {
        return FitsCp1252(text) && HoldsNumberRule(text, m_rules) ? Acceptable : Invalid;
    }
    void setNumberRule(unsigned rules) { m_rules = rules & (FieldRule::Digits | FieldRule::Money); }

private:
    unsigned m_rules = FieldRule::None;
};

FieldTextValidator* textValidator(QLineEdit* e)
{
    if (auto* v = dynamic_cast<FieldTextValidator*>(const_cast<QValidator*>(e->validator()))) return v;
    auto* v = new FieldTextValidator(e);
    e->setValidator(v);
    return v;
}

// The text the edit would hold with piece in place of its selection, or inserted at the cursor.
QString TextAfterInsert(const QLineEdit* e, const QString& piece)
{
    QString t = e->text();
    if (e->hasSelectedText()) {
        const int start = e->selectionStart();
        return t.replace(start, e->selectedText().size(), piece);
    }
    return t.insert(e->cursorPosition(), piece);
}

// The numeric keypad's decimal key, whichever character the keyboard layout gives it.
bool IsKeypadDecimal(const QKeyEvent* k)
{
    if (!(k->modifiers() & Qt::KeypadModifier)) return false;
    return k->key() == Qt::Key_Period || k->key() == Qt::Key_Comma || k->text() == QLatin1String(".") ||
           k->text() == QLatin1String(",");
}

// A key that types one character.
bool TypesCharacter(const QKeyEvent* k)
{
    const QString t = k->text();
    if (t.size() != 1 || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    const QChar c = t[0];
    return c.isPrint();
}

// Whether a piece of text arriving whole passes a field's rule, trimmed: the trimmed piece, or a
// null string when it is refused. room is how many characters the field can still take.
QString ArrivingText(const QString& text, unsigned rules, const QStringList& items, int room)
{
    const QString piece = Trim(text);
    if (piece.isEmpty() || piece.size() > room) return QString();
    bool ok = true;
    if (rules & FieldRule::PickOnly) {
        ok = items.contains(piece);
    } else if (rules & (FieldRule::Digits | FieldRule::Money)) {
        ok = HoldsNumberRule(piece, rules) && piece != QLatin1String(",");
    }
    return ok ? piece : QString();
}

// The entry guard of one field; see GuardFieldEntry. Installed on the field and, for a combo,
// on its line edit too: a combo hands its keys, input-method events and context menu to the edit
// directly, past the edit's filters, while mouse and drop events reach the edit itself.
class EntryGuard : public QObject {
public:
    EntryGuard(QWidget* field, QLineEdit* edit, unsigned rules) : QObject(field), m_field(field), m_edit(edit), m_rules(rules)
    {
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_field && o != m_edit) return false;
        switch (e->type()) {
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the X11 selection where the press put the cursor, or over
            // the whole text that the focusing press selected.
            auto* m = static_cast<QMouseEvent*>(e);
            if (o == m_edit && m->button() == Qt::MiddleButton && !m_edit->isReadOnly() &&
                QGuiApplication::clipboard()->supportsSelection()) {
                paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
                return true;
            }
            break;
        }
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent*>(e));
        case QEvent::ContextMenu:
            contextMenu(static_cast<QContextMenuEvent*>(e));
            return true;
        case QEvent::InputMethod:
            return inputMethod(static_cast<QInputMethodEvent*>(e));
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return o == m_edit && drop(static_cast<QDropEvent*>(e));
        default:
            break;
        }
        return false;
    }

private:
    bool pick() const { return m_rules & FieldRule::PickOnly; }
    bool number() const { return m_rules & (FieldRule::Digits | FieldRule::Money); }

    // Paste by its keys; in a number field, a typed character that would break the rule and the
    // keypad's decimal key, which types "," in a money field.
    bool keyPress(QKeyEvent* k)
    {
        if (k->matches(QKeySequence::Paste)) {
            if (!m_edit->isReadOnly()) paste(QGuiApplication::clipboard()->text());
            return true;
        }
        if (!number() || m_edit->isReadOnly()) return false;
        if (IsKeypadDecimal(k)) {
            if ((m_rules & FieldRule::Money) && HoldsNumberRule(TextAfterInsert(m_edit, QStringLiteral(",")), m_rules))
                m_edit->insert(QStringLiteral(","));
            return true;
        }
        return TypesCharacter(k) && !HoldsNumberRule(TextAfterInsert(m_edit, k->text()), m_rules);
    }

    QStringList items() const
    {
        QStringList l;
        if (auto* c = qobject_cast<QComboBox*>(m_field))
            for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }

    // How many characters the field can take in place of its selection (of its whole text for
    // a pick field, whose pick replaces it); freed counts characters that the arrival removes.
    int room(int freed) const
    {
        if (pick()) return m_edit->maxLength();
        return m_edit->maxLength() - int(m_edit->text().size()) + freed;
    }

    // The piece the field takes of text arriving at its cursor, or a null string (with a beep)
    // when the field refuses it: judged whole, on the text it would leave.
    QString judge(const QString& text, int freed) const
    {
        QString piece = ArrivingText(text, m_rules, items(), room(freed));
        if (!piece.isNull() && !pick() && !HoldsNumberRule(TextAfterInsert(m_edit, piece), m_rules)) piece = QString();
        if (piece.isNull()) QApplication::beep();
        return piece;
    }

    // Puts an accepted piece in at the cursor (over the selection), or over the whole text of a
    // pick field; the line edit's own checks (the code page) still apply.
    void put(const QString& piece)
    {
        if (pick()) m_edit->selectAll();
        m_edit->insert(piece);
    }

    void paste(const QString& text)
    {
        const QString piece = judge(text, int(m_edit->selectedText().size()));
        if (!piece.isNull()) put(piece);
    }

    // The line edit's own menu, with its paste going through the guard.
    void contextMenu(QContextMenuEvent* e)
    {
        QMenu* menu = m_edit->createStandardContextMenu();
        if (!menu) return;
        // The paste command is the action wired to the edit's paste().
        const QPointer<EntryGuard> guard(this);
        for (QAction* action : menu->actions()) {
            if (!QObject::disconnect(action, &QAction::triggered, m_edit, &QLineEdit::paste) &&
                !QObject::disconnect(action, SIGNAL(triggered()), m_edit, SLOT(paste())))
                continue;
            connect(action, &QAction::triggered, this, [guard] {
                if (guard && !guard->m_edit->isReadOnly()) guard->paste(QGuiApplication::clipboard()->text());
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
    }

    // A commit string is judged as a paste; a refused one leaves nothing behind, not even its
    // preedit text.
    bool inputMethod(QInputMethodEvent* e)
    {
        const QString commit = e->commitString();
        if (commit.isEmpty()) return false;
        const QString piece = judge(commit, int(m_edit->selectedText().size()) + e->replacementLength());
        if (!piece.isNull() && piece == commit && !pick()) return false;
        if (!piece.isNull()) put(piece);
        QInputMethodEvent nothing;
        QCoreApplication::sendEvent(m_edit, &nothing);
        return true;
    }

    // Text dropped on the field replaces its whole text, judged as a paste over it; it is taken
    // as a copy, so a drag from another field never loses its text there.
    bool drop(QDropEvent* e)
    {
        if (!e->mimeData()->hasText() || m_edit->isReadOnly()) return false;
        const QString piece = ArrivingText(e->mimeData()->text(), m_rules, items(), m_edit->maxLength());
        if (piece.isNull()) {
            if (e->type() == QEvent::Drop) QApplication::beep();
            e->ignore();
            return true;
        }
        e->setDropAction(Qt::CopyAction);
        e->accept();
        if (e->type() == QEvent::Drop) {
            m_edit->selectAll();
            m_edit->insert(piece);
        }
        return true;
    }

    QWidget* m_field;
    QLineEdit* m_edit;
    unsigned m_rules;
};
}  // namespace

void GuardFieldEntry(QWidget* field, unsigned rules)
{
    if (!(rules & (FieldRule::Digits | FieldRule::Money | FieldRule::PickOnly))) return;
    QLineEdit* edit = LineEditOf(field);
    if (!edit) return;
    textValidator(edit)->setNumberRule(rules);
    // Installed before the guard, so that the guard sees a middle button's release first.
    if ((rules & (FieldRule::Digits | FieldRule::Money)) && field == edit) SelectTextOnFocus(edit);
    auto* guard = new EntryGuard(field, edit, rules);
    field->installEventFilter(guard);
    if (edit != field) edit->installEventFilter(guard);
}

void RefuseUnstorableText(QWidget* field)
{
    if (QLineEdit* e = LineEditOf(field)) textValidator(e);
}
