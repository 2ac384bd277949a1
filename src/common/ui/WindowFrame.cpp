/*
 * Gives windows a fixed size with no close, minimise or zoom box, and centres them on their screen
 * or their owner, either once or on every show through a filter the window owns.
 */
#include "common/ui/WindowFrame.h"
#include <QEvent>
#include <QScreen>
#include <QWidget>

void SetFixedFrame(QWidget* window, int clientWidth, int clientHeight)
{
    // setWindowFlags replaces the window type too, so a dialog stays a dialog and any other kind
    // becomes a plain window.
    const Qt::WindowFlags kind = (window->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog ? Qt::Dialog : Qt::Window;
    window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(clientWidth, clientHeight);
}

void CentreWindow(QWidget* window, bool onOwner)
{
    QRect area;
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (onOwner && owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (QScreen* s = window->screen())
        area = s->availableGeometry();
    // With no usable area, for example no screen, the window stays where it is.
    if (!area.isValid()) return;
    QRect g = window->frameGeometry();
    g.moveCenter(area.center());
    window->move(g.topLeft());
}

namespace {
class CentreOnShowFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The frame geometry is read at show time. Returning false lets the window handle the show
        // event too.
        if (e->type() == QEvent::Show) CentreWindow(static_cast<QWidget*>(o));
        return false;
    }
};
}

void CentreOnShow(QWidget* window)
{
    window->installEventFilter(new CentreOnShowFilter(window));
}
