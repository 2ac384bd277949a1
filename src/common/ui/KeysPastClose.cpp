#include "common/ui/KeysPastClose.h"
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {
// How long held keys wait for the window they come back to to be active.
constexpr int kLongestWaitMs = 400;
// How many closed windows are remembered, for the keys still on their way to them.
constexpr std::size_t kClosedRemembered = 16;

bool HasPlatformWindow(const QWidget* w) { return w->windowHandle() && w->windowHandle()->handle(); }

// The window a window was opened over.
QWidget* OpenerOf(const QWidget* window) { return window->parentWidget() ? window->parentWidget()->window() : nullptr; }

class KeyCarrier : public QObject, public QAbstractNativeEventFilter {
public:
    KeyCarrier() : QObject(qApp)
    {
        m_wait.setSingleShot(true);
        m_wait.setInterval(kLongestWaitMs);
        connect(&m_wait, &QTimer::timeout, this, &KeyCarrier::typeHeldKeys);
        qApp->installEventFilter(this);
        // Taken off again by the filter's own destructor, while the application still exists.
        qApp->installNativeEventFilter(this);
    }

    bool takeHanded(QWidget* window)
    {
        if (!window || m_handedTo != window) return false;
        m_handedTo = nullptr;
        return true;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return e->spontaneous() && hold(w, static_cast<QKeyEvent*>(e));
        case QEvent::Close:
            if (w->isWindow() && w->isVisible() && w->isModal()) closing(w);
            break;
        case QEvent::WindowActivate:
            // Once this activation is through, the program is done with the closed window and
            // the focus is where it wants it.
            if (!m_held.empty() && w->isWindow()) QTimer::singleShot(0, this, &KeyCarrier::typeHeldKeys);
            break;
        case QEvent::WindowDeactivate:
            // The user has gone elsewhere: a later close does not take the keyboard back.
            if (w == m_keyboardAt) m_keyboardAt = nullptr;
            break;
        default: break;
        }
        return false;
    }

    // The desktop may send a key to a closed window after the program has destroyed it, and the
    // toolkit would drop it: it goes to the window that has the keyboard now instead.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const int kind = event->response_type & ~0x80;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        if (std::find(m_closedIds.begin(), m_closedIds.end(), key->event) == m_closedIds.end() || isLive(key->event))
            return false;
        QWidget* now = m_keyboardAt ? m_keyboardAt.data() : QApplication::activeWindow();
        if (now && HasPlatformWindow(now)) key->event = xcb_window_t(now->winId());
        return false;
    }

private:
    static bool isLive(xcb_window_t id)
    {
        for (QWindow* w : QGuiApplication::allWindows())
            if (w->handle() && xcb_window_t(w->winId()) == id) return true;
        return false;
    }

    bool isClosed(const QWidget* window) const
    {
        return !window->isVisible() && std::find(m_closed.begin(), m_closed.end(), window) != m_closed.end();
    }

    // Holds a key that reached a closed window, and every key after it until they are typed
    // again, so that they keep their order.
    bool hold(QWidget* receiver, QKeyEvent* key)
    {
        QWidget* window = receiver->window();
        if (m_held.empty() && !isClosed(window)) return false;
        const quint32 code = key->nativeScanCode();
        if (key->type() == QEvent::KeyPress) {
            m_down.insert(code);
        } else if (!m_down.remove(code)) {
            // The release of the key that closed the window belongs to it.
            return isClosed(window);
        }
        if (m_held.empty()) {
            // The windows the keys may come back to, nearest first: the first one still shown
            // when they are typed again takes them.
            m_destinations.clear();
            for (QWidget* w = OpenerOf(window); w; w = OpenerOf(w)) m_destinations.emplace_back(w);
            m_wait.start();
        }
        // Typed again as the program's own events, which pass through the shortcuts as keys do.
        auto copy = std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                                key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                                key->isAutoRepeat(), key->count());
        copy->setTimestamp(key->timestamp());
        m_held.push_back(std::move(copy));
        return true;
    }

    // The held keys go to the control with the focus in the window they come back to. Another
    // modal window come up meanwhile takes none of them: they were typed before it showed.
    void typeHeldKeys()
    {
        m_wait.stop();
        std::vector<std::unique_ptr<QKeyEvent>> keys;
        keys.swap(m_held);
        m_down.clear();
        QWidget* window = nullptr;
        for (const QPointer<QWidget>& w : m_destinations)
            if (w && w->isVisible()) {
                window = w;
                break;
            }
        m_destinations.clear();
        if (!window) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != window) return;
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        for (const auto& k : keys) QCoreApplication::sendEvent(target, k.get());
    }

    // A modal window that holds the keyboard hands it to the window it was opened over before
    // it leaves the screen: left to the window manager, no window has it for a moment, and the
    // keys typed then go to no window of the program.
    void closing(QWidget* w)
    {
        m_closed.erase(std::remove(m_closed.begin(), m_closed.end(), nullptr), m_closed.end());
        m_closed.emplace_back(w);
        if (HasPlatformWindow(w)) {
            m_closedIds.push_back(xcb_window_t(w->winId()));
            if (m_closedIds.size() > kClosedRemembered) m_closedIds.pop_front();
        }
        if (w != QApplication::activeWindow() && w != m_keyboardAt) return;
        QWidget* opener = OpenerOf(w);
        if (!opener || !opener->isVisible() || opener->isMinimized() || !handKeyboard(opener)) return;
        // A window that refuses to close keeps the keyboard.
        QPointer<QWidget> stays(w);
        QTimer::singleShot(0, this, [this, stays] {
            if (stays && stays->isVisible()) handKeyboard(stays);
        });
    }

    bool handKeyboard(QWidget* window)
    {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !HasPlatformWindow(window)) return false;
        xcb_connection_t* c = x11->connection();
        // At the current time: the window manager may have moved the keyboard since the last
        // key, and a request dated earlier would be ignored.
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()), XCB_CURRENT_TIME);
        xcb_flush(c);
        m_keyboardAt = window;
        m_handedTo = window;
        return true;
    }

    std::vector<std::unique_ptr<QKeyEvent>> m_held;
    std::vector<QPointer<QWidget>> m_destinations;  // where the held keys may go, nearest first
    QSet<quint32> m_down;                            // held keys pressed, not yet released, by scan code
    QTimer m_wait;
    std::vector<QPointer<QWidget>> m_closed;  // modal windows seen closing
    std::deque<xcb_window_t> m_closedIds;     // and their desktop windows
    QPointer<QWidget> m_keyboardAt;           // the window last handed the keyboard
    QPointer<QWidget> m_handedTo;             // the same, until FocusReturn asks
};

QPointer<KeyCarrier>& Carrier()
{
    static QPointer<KeyCarrier> c;
    return c;
}
}  // namespace

void CarryKeysPastClosingWindows()
{
    // Only a desktop window system sends keys to windows on its own timing.
    if (!Carrier() && qApp && QGuiApplication::platformName() == QLatin1String("xcb")) Carrier() = new KeyCarrier;
}

bool TakeHandedKeyboard(QWidget* window) { return Carrier() && Carrier()->takeHanded(window); }
