#include "common/ui/FieldConventions.h"
#include "common/text.h"
#include "common/ui/EntryGuard.h"
#include "common/ui/FieldText.h"
#include "common/ui/FocusRect.h"
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
// Rewrites the text only when it changes, keeping the cursor where it can.
void rewrite(QWidget* field, bool trim, bool upper)
{
    QLineEdit* e = LineEditOf(field);
    if (!e) return;
    QString t = trim ? Trim(e->text()) : e->text();
    if (upper) t = UpperCase(t);
    if (t == e->text()) return;
    const int cursor = e->cursorPosition();
    e->setText(t);
    e->setCursorPosition(qMin(cursor, int(t.size())));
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

