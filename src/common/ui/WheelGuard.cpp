#include "common/ui/WheelGuard.h"
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>

namespace {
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
