/*
 * Turns a table of field rows into behaviour on each field: a focus rectangle first, then steps on
 * the field's one event filter (FieldSteps.h) for the Return chain, the key filter, the rewriting
 * and the exit, plus the shared entry selection and entry guard. The key predicates decide which
 * key presses the digit and pick filters let through; a step that returns true swallows the press.
 * The rewrite step trims and upper-cases on each key release and on a real exit. Steps run in
 * order of their kind, whatever order the calls here make.
 */
#include "common/ui/FieldConventions.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/ui/EntryGuard.h"
#include "common/ui/FieldSteps.h"
#include "common/ui/FieldText.h"
#include "common/ui/FocusRect.h"
#include "common/ui/FocusSelection.h"
#include "common/ui/LineEdit.h"
#include "common/ui/RealExit.h"
#include "common/ui/Widgets.h"
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace {
// Rewrites the text only when it changes, keeping the cursor where it can.
void rewrite(QWidget* field, bool trim, bool upper)
{
    QLineEdit* e = LineEditOf(field);
    if (!e) return;
    // Trimming comes before upper-casing: "  ab " with both gives "AB".
    QString t = trim ? Trim(e->text()) : e->text();
    if (upper) t = UpperCase(t);
    // Returning on an unchanged text skips setText, which would drop the selection and move the
    // cursor on every key release.
    if (t == e->text()) return;
    const int cursor = e->cursorPosition();
    e->setText(t);
    // setText puts the cursor at the end, so the old position is restored, clamped to the new
    // length: cursor 5 in "  abc" trimmed to "abc" lands at 3.
    e->setCursorPosition(qMin(cursor, int(t.size())));
}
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
    // The keypad decimal key is tested before the one-character test, which would refuse its "."
    // text.
    if (IsKeypadDecimal(k)) return money;
    const QString t = k->text();
    // Keys without text (Up, F2) or with several characters are refused; "7" passes, and "," only
    // with money.
    if (t.size() != 1) return false;
    const QChar c = t[0];
    return (c >= u'0' && c <= u'9') || (money && c == u',');
}

bool IsKeypadDecimal(const QKeyEvent* k)
{
    // Only keys carrying the keypad modifier count, so the "." of the main rows is never taken as
    // the decimal key.
    if (!(k->modifiers() & Qt::KeypadModifier)) return false;
    return k->key() == Qt::Key_Period || k->key() == Qt::Key_Comma || k->text() == QLatin1String(".") ||
           k->text() == QLatin1String(",");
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

namespace {
// The rewriting of a key release or an exit: trim and upper-case as the rules say.
void rewriteBy(QWidget* field, unsigned rules, unsigned trimBit, unsigned upperBit, unsigned upperOnlyBit)
{
    // A trim or upper bit gives a trimmed rewrite, upper-cased only with the upper bit; the
    // no-trim bit acts only when neither is set, so UpperOnRelease with UpperNoTrimOnRelease still
    // trims.
    if (rules & (trimBit | upperBit))
        rewrite(field, true, rules & upperBit);
    else if (rules & upperOnlyBit)
        rewrite(field, false, true);
}

// Any one of these bits gives the field a Rewrite step.
constexpr unsigned kRewriteRules = FieldRule::TrimOnRelease | FieldRule::UpperOnRelease | FieldRule::TrimOnExit |
                                   FieldRule::UpperOnExit | FieldRule::UpperNoTrimOnRelease |
                                   FieldRule::UpperNoTrimOnExit;
}  // namespace

QString FocusRectName(const QString& fieldName)
{
    QString base = fieldName;
    // Only a leading "txt" is dropped: "cboX" gives "effcboX".
    if (base.startsWith(QLatin1String("txt"))) base = base.mid(3);
    return QStringLiteral("eff") + base;
}

void InstallFieldRules(const FieldConvention& row)
{
    QWidget* field = row.field;
    const unsigned rules = row.rules;
    if (auto* c = qobject_cast<QComboBox*>(field)) {
        // A combo edit keeps its list as it is: typed text is neither added nor completed.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
    }
    RefuseUnstorableText(field);
    SelectTextOnEntry(field);
    MoveOnReturn(field, row.next);
    if (rules & (FieldRule::Digits | FieldRule::Money | FieldRule::PickOnly)) {
        AddFieldStep(field, FieldStep::KeyFilter, [rules](QObject*, QEvent* e) {
            if (e->type() != QEvent::KeyPress) return false;
            auto* k = static_cast<QKeyEvent*>(e);
            // PickOnly wins when Digits or Money is set too; true swallows the press.
            if (rules & FieldRule::PickOnly) return !PickKeyPasses(k);
            return !DigitKeyPasses(k, rules & FieldRule::Money);
        });
    }
    if (rules & kRewriteRules) {
        AddFieldStep(field, FieldStep::Rewrite, [field, rules](QObject*, QEvent* e) {
            // Exit rewriting waits for a real exit, judged by the focus reason.
            if (e->type() == QEvent::KeyRelease)
                rewriteBy(field, rules, FieldRule::TrimOnRelease, FieldRule::UpperOnRelease, FieldRule::UpperNoTrimOnRelease);
            else if (e->type() == QEvent::FocusOut && IsRealExit(field, static_cast<QFocusEvent*>(e)->reason()))
                rewriteBy(field, rules, FieldRule::TrimOnExit, FieldRule::UpperOnExit, FieldRule::UpperNoTrimOnExit);
            // Never takes the event, so later steps and the field still see the release or focus
            // change.
            return false;
        });
    }
    if (row.onExit) OnRealExit(field, row.onExit);
    GuardFieldEntry(field, rules);
}

void InstallFieldConventions(const std::vector<FieldConvention>& table)
{
    for (const FieldConvention& row : table) {
        // The focus rectangle goes first: it moves the field into its holder, which FieldHolder
        // then returns.
        WithFocusRect(row.field, FocusRectName(row.field->objectName()));
        InstallFieldRules(row);
    }
}

// After WithFocusRect the parent is the holder, not the window.
QWidget* FieldHolder(QWidget* field) { return field->parentWidget(); }

void MoveOnReturn(QWidget* field, QWidget* next)
{
    // A QPointer, so a deleted next control is never touched.
    AddFieldStep(field, FieldStep::ReturnChain, [next = QPointer<QWidget>(next)](QObject*, QEvent* e) {
        if (e->type() != QEvent::KeyPress || !IsReturnKey(static_cast<QKeyEvent*>(e))) return false;
        if (next) next->setFocus(Qt::TabFocusReason);
        // Return is taken even when next is null or gone, so it never reaches the field.
        return true;
    });
}

std::function<void()> WholeNumberExit(QLineEdit* field)
{
    // The text and maximum length are read when the exit runs, not when the function is made.
    return [field] { RewriteText(field, WholeExit(field->text(), field->maxLength())); };
}

std::function<void()> MoneyNumberExit(QLineEdit* field)
{
    return [field] { RewriteText(field, MoneyExit(field->text(), field->maxLength())); };
}
