#include "common/ui/FieldConventions.h"
#include "common/cp1252.h"
#include "common/text.h"
#include "common/ui/FocusRect.h"
#include "common/ui/PictureCommand.h"
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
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

// Refuses an edit that leaves a character the code page cannot hold. A text that came in some
// other way stays editable: the line edit undoes only edits that turn a valid text invalid.
class StorableTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override { return FitsCp1252(text) ? Acceptable : Invalid; }
};

bool isReturn(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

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
        return false;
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
    }
}

QWidget* FieldHolder(QWidget* field) { return field->parentWidget(); }

void RefuseUnstorableText(QWidget* field)
{
    QLineEdit* e = editOf(field);
    if (!e || dynamic_cast<const StorableTextValidator*>(e->validator())) return;
    e->setValidator(new StorableTextValidator(e));
}

void InstallHints(QLabel* hintLine, const std::vector<CommandHint>& table)
{
    for (const CommandHint& row : table) {
        const QString hint = QString::fromUtf8(row.hint);
        if (auto* p = qobject_cast<PictureCommand*>(row.control)) {
            p->setHintLine(hintLine);
            p->setHint(hint);
        } else
            ShowHintOver(hintLine, row.control, hint);
    }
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
    if (QLineEdit* e = editOf(control)) e->setCursorPosition(0);
}

namespace {
class TextStartOnExit : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut) {
            auto* field = static_cast<QWidget*>(o);
            if (IsRealExit(field, static_cast<QFocusEvent*>(e)->reason())) ShowTextStart(field);
        }
        return false;
    }
};
}  // namespace

void ShowTextStartOnExit(QWidget* control)
{
    if (editOf(control)) control->installEventFilter(new TextStartOnExit(control));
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

void ClearComboSelection(QComboBox* combo)
{
    const QString text = combo->currentText();
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(text);
}

void AddComboItems(QComboBox* combo, const QStringList& items)
{
    const QString text = combo->currentText();
    const int index = combo->currentIndex();
    const QSignalBlocker block(combo);
    combo->addItems(items);
    combo->setCurrentIndex(index);
    if (combo->isEditable()) combo->setEditText(text);
}

void KeepOnlyListedText(QComboBox* combo)
{
    const QString t = Trim(combo->currentText());
    if (combo->findText(t, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) combo->setEditText(QString());
}
