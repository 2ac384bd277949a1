#include "common/ui/FieldText.h"
#include "common/ui/FieldConventions.h"
#include "common/ui/PlainTip.h"
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

QLineEdit* LineEditOf(QWidget* control)
{
    if (auto* e = qobject_cast<QLineEdit*>(control)) return e;
    if (auto* c = qobject_cast<QComboBox*>(control)) return c->lineEdit();
    return nullptr;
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
    QLineEdit* e = LineEditOf(control);
    if (!e) return;
    // A whole selection (a number field with the focus) stays whole, its cursor at the start.
    const int size = int(e->text().size());
    if (size > 0 && e->selectedText().size() == size)
        e->setSelection(size, -size);
    else
        e->setCursorPosition(0);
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
        ShowPlainTip(static_cast<QHelpEvent*>(e)->globalPos(), text, m_edit);
        return true;
    }

private:
    QWidget* m_field;
    QLineEdit* m_edit;
};
}  // namespace

void KeepTextStartInSight(QWidget* control)
{
    QLineEdit* e = LineEditOf(control);
    if (!e) return;
    OnRealExit(control, [control] { ShowTextStart(control); });
    control->installEventFilter(new StartOnKeyboardFocus(control, e));
}

void ShowWholeTextInTip(QWidget* control)
{
    QLineEdit* e = LineEditOf(control);
    if (!e) return;
    // Over a combo's edit the edit takes the event, over its arrow the combo.
    auto* tip = new WholeTextTip(control, e);
    e->installEventFilter(tip);
    if (e != control) control->installEventFilter(tip);
}

int WholeTextWidth(const QWidget* control, const QString& sample)
{
    const QLineEdit* e = LineEditOf(const_cast<QWidget*>(control));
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
