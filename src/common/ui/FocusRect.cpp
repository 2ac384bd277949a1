/*
 * Wraps a field in a holder whose layout keeps a 4-pixel margin round it, with a hidden rectangle
 * lowered beneath. One filter object serves two routes: on the holder it follows resizes, and as
 * the field's FocusRect step it shows the rectangle on focus in and hides it on focus out.
 */
#include "common/ui/FocusRect.h"
#include "common/ui/FieldSteps.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QWidget>

namespace {
class FocusRectFilter : public QObject {
public:
    FocusRectFilter(QWidget* holder, QWidget* rect) : QObject(holder), m_holder(holder), m_rect(rect) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The rectangle goes before the field when its window is deleted, and a field that still
        // has the focus then loses it.
        if (!m_rect) return QObject::eventFilter(o, e);
        if (o == m_holder && e->type() == QEvent::Resize) {
            // Covering the whole holder lets the 4-pixel margins show round the field.
            m_rect->setGeometry(m_holder->rect());
        } else if (e->type() == QEvent::FocusIn) {
            m_rect->setGeometry(m_holder->rect());
            m_rect->show();
        } else if (e->type() == QEvent::FocusOut) {
            m_rect->hide();
        }
        return QObject::eventFilter(o, e);
    }

private:
    QWidget* m_holder;
    QPointer<QWidget> m_rect;
};
}

QWidget* WithFocusRect(QWidget* field, const QString& effName)
{
    // The holder starts on the field's parent; addWidget then moves the field into it.
    auto* holder = new QWidget(field->parentWidget());
    auto* lay = new QHBoxLayout(holder);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(0);
    auto* rect = new QWidget(holder);
    rect->setObjectName(effName);
    rect->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffff00, stop:1 #ffffff);"
        " border-radius: 3px;"));
    rect->setAttribute(Qt::WA_StyledBackground);
    rect->hide();
    rect->lower();
    lay->addWidget(field);
    // Owned by the holder; the step holds it by QPointer, so it stops running once deleted.
    auto* filter = new FocusRectFilter(holder, rect);
    holder->installEventFilter(filter);
    AddFieldStep(field, FieldStep::FocusRect, filter, &FocusRectFilter::eventFilter);
    return holder;
}
