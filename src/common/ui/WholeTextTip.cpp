#include "common/ui/WholeTextTip.h"
#include "common/ui/FieldSteps.h"
#include "common/ui/LineEdit.h"
#include "common/ui/PlainTip.h"
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

void ShowWholeTextInTip(QWidget* control)
{
    QLineEdit* edit = LineEditOf(control);
    if (!edit) return;
    // Over a combo's edit the edit takes the event, over its arrow the combo.
    AddFieldStep(
        control, FieldStep::Tip,
        [control, edit](QObject*, QEvent* e) {
            if (e->type() != QEvent::ToolTip) return false;
            const QString text = edit->text();
            if (text.isEmpty() || WholeTextWidth(control, text) <= control->width()) return false;
            ShowPlainTip(static_cast<QHelpEvent*>(e)->globalPos(), text, edit);
            return true;
        },
        StepSees::ComboEditToo);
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
