#include "common/ui/FieldConventions.h"
#include "common/cp1252.h"
#include "common/text.h"
#include "common/ui/FocusRect.h"
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QValidator>

namespace {
QLineEdit* editOf(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return nullptr;
}

// Rewrites the text only when it changes, keeping the cursor where it can.
void rewrite(QWidget* field, bool trim, bool upper)
{
    QLineEdit* e = editOf(field);
    if (!e) return;
    QString t = trim ? Trim(e->text()) : e->text();
    if (upper) t = UpperCase(t);
    if (t == e->text()) return;
    const int cursor = e->cursorPosition();
    e->setText(t);
    e->setCursorPosition(qMin(cursor, int(t.size())));
}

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

bool isReturn(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

bool InsertsNothing(const QKeyEvent* k)
{
    switch (k->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        // Undo and redo bring back only texts the field held.
        return k->matches(QKeySequence::SelectAll) || k->matches(QKeySequence::Copy) ||
               k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo);
    }
}

bool PastesOrCuts(const QKeyEvent* k) { return k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Cut); }

bool DigitKeyPasses(const QKeyEvent* k, bool money, bool tabPasses)
{
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return tabPasses;
    default:
        break;
    }
    if (InsertsNothing(k) || PastesOrCuts(k)) return true;
    const QString t = k->text();
    if (t.size() != 1) return false;
    const QChar c = t[0];
    return (c >= u'0' && c <= u'9') || (money && c == u',');
}

bool PickKeyPasses(const QKeyEvent* k)
{
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_F4:
        return true;
    default:
        return InsertsNothing(k) || PastesOrCuts(k);
    }
}

bool IsRealExit(const QWidget* field, Qt::FocusReason reason)
{
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    // Opening a combo's list gives the focus to the list's own popup window; a message box or
    // another window takes it out of this window.
    const QWidget* now = QApplication::focusWidget();
    if (!now || now == field || field->isAncestorOf(now)) return false;
    return now->window() == field->window();
}

namespace {
// The rewriting of a key release or an exit: trim and upper-case as the rules say.
void rewriteBy(QWidget* field, unsigned rules, unsigned trimBit, unsigned upperBit, unsigned upperOnlyBit)
{
    if (rules & (trimBit | upperBit))
        rewrite(field, true, rules & upperBit);
    else if (rules & upperOnlyBit)
        rewrite(field, false, true);
}

class FieldFilter : public QObject {
public:
    FieldFilter(QWidget* field, QWidget* next, unsigned rules, std::function<void()> onExit)
        : QObject(field), m_field(field), m_next(next), m_rules(rules), m_onExit(std::move(onExit))
    {
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_field) return false;
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (isReturn(k->key())) {
                if (m_next) m_next->setFocus(Qt::TabFocusReason);
                return true;
            }
            if ((m_rules & (FieldRule::Digits | FieldRule::Money)) &&
                !DigitKeyPasses(k, m_rules & FieldRule::Money))
                return true;
            if ((m_rules & FieldRule::PickOnly) && !PickKeyPasses(k)) return true;
            break;
        }
        case QEvent::KeyRelease:
            rewriteBy(m_field, m_rules, FieldRule::TrimOnRelease, FieldRule::UpperOnRelease,
                      FieldRule::UpperNoTrimOnRelease);
            break;
        case QEvent::FocusOut:
            if (!IsRealExit(m_field, static_cast<QFocusEvent*>(e)->reason())) break;
            rewriteBy(m_field, m_rules, FieldRule::TrimOnExit, FieldRule::UpperOnExit, FieldRule::UpperNoTrimOnExit);
            if (m_onExit) m_onExit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* m_field;
    QWidget* m_next;
    unsigned m_rules;
    std::function<void()> m_onExit;
};
}

namespace {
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

// See KeepWheelOffUnfocusedInputs.
class WheelGuard : public QObject {
public:
    using QObject::QObject;

    static bool takesWheel(const QObject* o)
    {
        return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
    }
    // The wheel must not give them the focus: Qt gives it before any filter sees the wheel.
    static void noWheelFocus(QWidget* w)
    {
        if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Polish && takesWheel(o)) {
            noWheelFocus(static_cast<QWidget*>(o));
        } else if (e->type() == QEvent::Wheel && takesWheel(o) && !static_cast<QWidget*>(o)->hasFocus()) {
            // Ignored and handled: Qt hands it on to the parent, as for a widget without a wheel.
            e->ignore();
            return true;
        }
        return false;
    }
};
}  // namespace

void GuardFieldEntry(QWidget* field, unsigned rules)
{
    if (!(rules & (FieldRule::Digits | FieldRule::Money | FieldRule::PickOnly))) return;
    QLineEdit* edit = editOf(field);
    if (!edit) return;
    textValidator(edit)->setNumberRule(rules);
    // Installed before the guard, so that the guard sees a middle button's release first.
    if ((rules & (FieldRule::Digits | FieldRule::Money)) && field == edit) SelectTextOnFocus(edit);
    auto* guard = new EntryGuard(field, edit, rules);
    field->installEventFilter(guard);
    if (edit != field) edit->installEventFilter(guard);
}

void SelectTextOnFocus(QLineEdit* edit) { edit->installEventFilter(new FocusSelection(edit)); }

void KeepWheelOffUnfocusedInputs()
{
    static QPointer<QObject> installed;
    if (installed || !qApp) return;
    auto* guard = new WheelGuard(qApp);
    qApp->installEventFilter(guard);
    installed = guard;
    for (QWidget* w : QApplication::allWidgets())
        if (WheelGuard::takesWheel(w)) WheelGuard::noWheelFocus(w);
}

QString FocusRectName(const QString& fieldName)
{
    QString base = fieldName;
    if (base.startsWith(QLatin1String("txt"))) base = base.mid(3);
    return QStringLiteral("eff") + base;
}

void InstallFieldConventions(const std::vector<FieldConvention>& table)
{
    for (const FieldConvention& row : table) {
        if (auto* c = qobject_cast<QComboBox*>(row.field)) {
            // A combo edit keeps its list as it is: typed text is neither added nor completed.
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setCompleter(nullptr);
        }
        RefuseUnstorableText(row.field);
        WithFocusRect(row.field, FocusRectName(row.field->objectName()));
        row.field->installEventFilter(new FieldFilter(row.field, row.next, row.rules, row.onExit));
        GuardFieldEntry(row.field, row.rules);
    }
}

QWidget* FieldHolder(QWidget* field) { return field->parentWidget(); }

void RefuseUnstorableText(QWidget* field)
{
    if (QLineEdit* e = editOf(field)) textValidator(e);
}

QString FieldText(const QWidget* control)
{
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    return QString();
}

void SetFieldText(QWidget* control, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(control))
        c->setEditText(text);
    else if (auto* l = qobject_cast<QLabel*>(control))
        l->setText(text);
    ShowTextStart(control);
}

void ShowTextStart(QWidget* control)
{
    QLineEdit* e = editOf(control);
    if (!e) return;
    // A whole selection (a number field with the focus) stays whole, its cursor at the start.
    const int size = int(e->text().size());
    if (size > 0 && e->selectedText().size() == size)
        e->setSelection(size, -size);
    else
        e->setCursorPosition(0);
}

namespace {
class RealExitFilter : public QObject {
public:
    RealExitFilter(QWidget* field, std::function<void()> action) : QObject(field), m_action(std::move(action)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut && IsRealExit(static_cast<QWidget*>(o), static_cast<QFocusEvent*>(e)->reason()))
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};
}  // namespace

void OnRealExit(QWidget* field, std::function<void()> action)
{
    field->installEventFilter(new RealExitFilter(field, std::move(action)));
}

namespace {
// Selects the text of a field that takes the focus by the keyboard before the edit would, with the
// cursor at the start: the edit then keeps that selection instead of putting the cursor at the end.
class StartOnKeyboardFocus : public QObject {
public:
    StartOnKeyboardFocus(QWidget* field, QLineEdit* edit) : QObject(field), m_edit(edit) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
            return false;
        const int size = int(m_edit->text().size());
        if (size > 0 && !m_edit->hasSelectedText() && m_edit->inputMask().isEmpty()) m_edit->setSelection(size, -size);
        return false;
    }

private:
    QLineEdit* m_edit;
};

// See ShowWholeTextInTip.
class WholeTextTip : public QObject {
public:
    WholeTextTip(QWidget* field, QLineEdit* edit) : QObject(field), m_field(field), m_edit(edit) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip) return false;
        const QString text = m_edit->text();
        if (text.isEmpty() || WholeTextWidth(m_field, text) <= m_field->width()) return false;
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text, m_edit);
        return true;
    }

private:
    QWidget* m_field;
    QLineEdit* m_edit;
};
}  // namespace

void KeepTextStartInSight(QWidget* control)
{
    QLineEdit* e = editOf(control);
    if (!e) return;
    OnRealExit(control, [control] { ShowTextStart(control); });
    control->installEventFilter(new StartOnKeyboardFocus(control, e));
}

void ShowWholeTextInTip(QWidget* control)
{
    QLineEdit* e = editOf(control);
    if (!e) return;
    // Over a combo's edit the edit takes the event, over its arrow the combo.
    auto* tip = new WholeTextTip(control, e);
    e->installEventFilter(tip);
    if (e != control) control->installEventFilter(tip);
}

int WholeTextWidth(const QWidget* control, const QString& sample)
{
    const QLineEdit* e = editOf(const_cast<QWidget*>(control));
    const QFontMetrics fm(e ? e->font() : control->font());
    QStyleOptionFrame opt;
    opt.initFrom(control);
    opt.lineWidth = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, control);
    // QLineEdit keeps a margin of 2 pixels either side of its text, and its cursor needs one more.
    const QSize text(fm.horizontalAdvance(sample) + 2 * 2 + 2, fm.height());
    const QMargins m = e ? e->textMargins() + e->contentsMargins() : QMargins();
    const int width = control->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text, control).width();
    return width + m.left() + m.right() + (qobject_cast<const QComboBox*>(control) ? 24 : 0);
}

namespace {
// Puts back a combo edit's text, with its cursor where it was.
void restoreEditText(QComboBox* combo, const QString& text, int cursor)
{
    if (!combo->isEditable()) return;
    combo->setEditText(text);
    combo->lineEdit()->setCursorPosition(cursor);
}

int cursorOf(const QComboBox* combo) { return combo->lineEdit() ? combo->lineEdit()->cursorPosition() : 0; }
}  // namespace

void ClearComboSelection(QComboBox* combo)
{
    const QString text = combo->currentText();
    const int cursor = cursorOf(combo);
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(-1);
    restoreEditText(combo, text, cursor);
}

void AddComboItems(QComboBox* combo, const QStringList& items)
{
    const QString text = combo->currentText();
    const int cursor = cursorOf(combo);
    const int index = combo->currentIndex();
    const QSignalBlocker block(combo);
    combo->addItems(items);
    combo->setCurrentIndex(index);
    restoreEditText(combo, text, cursor);
}

bool IsListedText(const QComboBox* combo, const QString& text)
{
    return combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0;
}

void KeepOnlyListedText(QComboBox* combo)
{
    if (!IsListedText(combo, Trim(combo->currentText()))) combo->setEditText(QString());
}
