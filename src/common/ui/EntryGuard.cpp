#include "common/ui/EntryGuard.h"
#include "common/cp1252.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/FieldSteps.h"
#include "common/ui/LineEdit.h"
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
// (Money); where the text held one before (minusStays), after a leading "-" that the program
// put there (a stock made negative). Any text keeps the rule of a field without one.
bool HoldsNumberRule(const QString& text, unsigned rules, bool minusStays = false)
{
    if (!(rules & (FieldRule::Digits | FieldRule::Money))) return true;
    int commas = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') continue;
        if (c == u',' && (rules & FieldRule::Money) && ++commas == 1) continue;
        if (c == u'-' && i == 0 && minusStays) continue;
        return false;
    }
    return true;
}

bool StartsWithMinus(const QString& text) { return text.startsWith(QLatin1Char('-')); }

// Refuses an edit that leaves a character the code page cannot hold, or that breaks the field's
// number rule; a leading "-" stays allowed while the text it edits holds one. A text that came in
// some other way (a card loaded from the archive) stays editable: the line edit undoes only edits
// that turn a valid text invalid.
class FieldTextValidator : public QValidator {
public:
    explicit FieldTextValidator(QLineEdit* edit) : QValidator(edit), m_before(edit->text())
    {
        // Validation comes before textChanged: m_before is the text the edit changes.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { m_before = t; });
    }
    State validate(QString& text, int&) const override
    {
        return FitsCp1252(text) && HoldsNumberRule(text, m_rules, StartsWithMinus(m_before)) ? Acceptable : Invalid;
    }
    void setNumberRule(unsigned rules) { m_rules = rules & (FieldRule::Digits | FieldRule::Money); }
    bool numbersOnly() const { return m_rules != FieldRule::None; }

private:
    unsigned m_rules = FieldRule::None;
    QString m_before;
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
        // A piece never brings a "-", and one without a digit is no number.
        ok = HoldsNumberRule(piece, rules) && !IsBlankNumber(piece);
    }
    return ok ? piece : QString();
}

// The entry guard of one field; see GuardFieldEntry. A step of the field that sees a combo's line
// edit too: a combo hands its keys, input-method events and context menu to the edit directly,
// past the edit's filters, while mouse and drop events reach the edit itself.
class EntryGuard : public QObject {
public:
    EntryGuard(QWidget* field, QLineEdit* edit, unsigned rules) : QObject(field), m_field(field), m_edit(edit), m_rules(rules)
    {
    }

    // Judges an event of the field or of its combo's edit; true refuses it or puts it in itself.
    bool judgeEvent(QObject* o, QEvent* e)
    {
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
            if ((m_rules & FieldRule::Money) && holdsRule(TextAfterInsert(m_edit, QStringLiteral(","))))
                m_edit->insert(QStringLiteral(","));
            return true;
        }
        return TypesCharacter(k) && !holdsRule(TextAfterInsert(m_edit, k->text()));
    }

    // The number rule for a text the edit would leave: a leading "-" stays where the text has one.
    bool holdsRule(const QString& after) const { return HoldsNumberRule(after, m_rules, StartsWithMinus(m_edit->text())); }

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
        if (!piece.isNull() && !pick() && !holdsRule(TextAfterInsert(m_edit, piece))) piece = QString();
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

    // A commit string is judged as a paste, on the text it would leave; a refused one leaves
    // nothing behind, not even its preedit text. The guard puts an accepted one in itself, never
    // past the end of the text (the edit would fill the gap with blanks).
    bool inputMethod(QInputMethodEvent* e)
    {
        const QString commit = e->commitString();
        if (commit.isEmpty()) return false;
        // The text without the selection, and the span the commit replaces in it.
        QString rest = m_edit->text();
        int cursor = m_edit->cursorPosition();
        const int selected = int(m_edit->selectedText().size());
        if (selected > 0) {
            cursor = m_edit->selectionStart();
            rest.remove(cursor, selected);
        }
        const int at = qBound(0, cursor + e->replacementStart(), int(rest.size()));
        const int length = qBound(0, e->replacementLength(), int(rest.size()) - at);
        QString piece = ArrivingText(commit, m_rules, items(), room(selected + length));
        if (!piece.isNull() && !pick() && !holdsRule(QString(rest).replace(at, length, piece))) piece = QString();
        if (piece.isNull()) {
            QApplication::beep();
        } else if (pick()) {
            put(piece);
        } else {
            if (selected > 0) m_edit->del();
            m_edit->setSelection(at, length);
            m_edit->insert(piece);
        }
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
    // An entry step comes before the selection's: it pastes a middle click's selection over the
    // text that the focusing click selected.
    if ((rules & (FieldRule::Digits | FieldRule::Money)) && field == edit) SelectNumberOnEntry(edit);
    AddFieldStep(field, FieldStep::EntryRule, new EntryGuard(field, edit, rules), &EntryGuard::judgeEvent,
                 StepSees::ComboEditToo);
}

bool IsNumberField(QWidget* field)
{
    const QLineEdit* e = LineEditOf(field);
    const auto* v = e ? dynamic_cast<const FieldTextValidator*>(e->validator()) : nullptr;
    return v && v->numbersOnly();
}

void RefuseUnstorableText(QWidget* field)
{
    if (QLineEdit* e = LineEditOf(field)) textValidator(e);
}
