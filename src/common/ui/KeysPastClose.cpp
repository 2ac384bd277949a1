#include "common/ui/KeysPastClose.h"
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <map>
#include <xcb/xcb.h>

namespace {
// How many closed windows are remembered, for the keys still on their way to them.
constexpr std::size_t kClosedRemembered = 16;
// How many keys handed on from a destroyed window are remembered until the toolkit delivers them.
constexpr std::size_t kRedirectedRemembered = 64;

bool HasPlatformWindow(const QWidget* w) { return w->windowHandle() && w->windowHandle()->handle(); }

// The window a window was opened over.
QWidget* OpenerOf(const QWidget* window) { return window->parentWidget() ? window->parentWidget()->window() : nullptr; }

// A key on the keyboard: by its scan code, or by its key where it has none.
quint64 KeyId(const QKeyEvent& k)
{
    return k.nativeScanCode() ? quint64(k.nativeScanCode()) : (quint64(1) << 32) | quint32(k.key());
}
}  // namespace

HeldKeys::HeldKeys(QObject* parent) : QObject(parent)
{
    m_wait.setSingleShot(true);
    m_wait.setInterval(kLongestWaitMs);
    connect(&m_wait, &QTimer::timeout, this, &HeldKeys::waited);
    qApp->installEventFilter(this);
}

HeldKeys::~HeldKeys() = default;

bool HeldKeys::eventFilter(QObject* o, QEvent* e)
{
    if (!o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow()) return false;
    if (e->type() == QEvent::Show && static_cast<QWidget*>(o)->isModal()) ++m_modalsShown;
    // Once this activation is through, the program is done with the closed window and the focus
    // is where it wants it.
    if (e->type() == QEvent::WindowActivate && !m_held.empty()) deliverSoon();
    return false;
}

bool HeldKeys::offer(const QKeyEvent& key, bool closed, QWidget* openedOver)
{
    if (m_held.empty() && !closed) return false;
    const quint64 id = KeyId(key);
    if (key.type() == QEvent::KeyPress) {
        m_down.insert(id);
    } else if (!m_down.remove(id)) {
        // The release of the key that closed the window belongs to it.
        return closed;
    }
    if (m_held.empty()) {
        // The windows the keys may come back to, nearest first: the first one still shown when
        // they are typed again takes them.
        m_destinations.clear();
        for (QWidget* w = openedOver; w; w = OpenerOf(w)) m_destinations.emplace_back(w);
        m_wait.start();
        // Their window may be active already, its activation past.
        deliverSoon();
    }
    // Typed again as the program's own events, which pass through the shortcuts as keys do.
    auto copy = std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                                            key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                                            key.isAutoRepeat(), key.count());
    copy->setTimestamp(key.timestamp());
    m_held.push_back(std::move(copy));
    return true;
}

QWidget* HeldKeys::destination() const
{
    for (const QPointer<QWidget>& w : m_destinations)
        if (w && w->isVisible()) return w;
    return nullptr;
}

void HeldKeys::deliverSoon()
{
    QTimer::singleShot(0, this, [this] {
        // Into an inactive window a Tab or a Return would move the focus unseen by the controls
        // it leaves and reaches: the keys wait for its activation, unless none can take them.
        QWidget* back = destination();
        QWidget* modal = QApplication::activeModalWidget();
        if (!back || back->isActiveWindow() || (modal && modal != back)) deliver();
    });
}

void HeldKeys::waited()
{
    QWidget* back = destination();
    QWidget* modal = QApplication::activeModalWidget();
    if (!m_waitedOnce && back && !back->isActiveWindow() && (!modal || modal == back)) {
        // Left without an activation by the window manager: the program asks for one, which
        // delivers the keys, and waits as long again.
        m_waitedOnce = true;
        if (!(back->windowFlags() & Qt::WindowDoesNotAcceptFocus)) back->activateWindow();
        m_wait.start();
        return;
    }
    deliver();
}

void HeldKeys::deliver()
{
    m_wait.stop();
    m_waitedOnce = false;
    QPointer<QWidget> window = destination();
    std::vector<std::unique_ptr<QKeyEvent>> keys;
    keys.swap(m_held);
    m_destinations.clear();
    m_down.clear();
    if (!window) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window) return;
    // A key can open a modal window and run its loop before the next one is typed: a window
    // shown since then, or its window gone, hidden or no longer active, leaves the rest of the
    // keys dropped. In an inactive window the focus would move without the controls' exit and
    // entry steps.
    const int modals = m_modalsShown;
    bool dropping = false;
    std::map<quint64, QPointer<QWidget>> pressedInto;  // where each key pressed went
    for (const auto& k : keys) {
        const quint64 id = KeyId(*k);
        if (k->type() == QEvent::KeyRelease) {
            const auto press = pressedInto.find(id);
            if (press == pressedInto.end()) continue;
            const QPointer<QWidget> to = press->second;
            pressedInto.erase(press);
            if (to) QCoreApplication::sendEvent(to, k.get());
            continue;
        }
        dropping = dropping || !window || !window->isVisible() || !window->isActiveWindow() || m_modalsShown != modals;
        if (dropping) continue;
        QWidget* to = window->focusWidget() ? window->focusWidget() : window.data();
        pressedInto[id] = to;
        QCoreApplication::sendEvent(to, k.get());
    }
}

namespace {
class KeyCarrier : public QObject, public QAbstractNativeEventFilter {
public:
    KeyCarrier() : QObject(qApp)
    {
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
        case QEvent::KeyRelease: {
            if (!e->spontaneous()) return false;
            auto* key = static_cast<QKeyEvent*>(e);
            if (isClosed(w->window())) return m_keys.offer(*key, true, OpenerOf(w->window()));
            QPointer<QWidget> over;
            const bool closed = takeRedirected(*key, over);
            return m_keys.offer(*key, closed, over);
        }
        case QEvent::Close:
            if (w->isWindow() && w->isVisible() && w->isModal()) closing(w);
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
        const auto closed = std::find_if(m_closedIds.begin(), m_closedIds.end(),
                                         [&](const ClosedId& c) { return c.id == key->event; });
        if (closed == m_closedIds.end() || isLive(key->event)) return false;
        QWidget* now = m_keyboardAt ? m_keyboardAt.data() : QApplication::activeWindow();
        if (!now || !HasPlatformWindow(now)) return false;
        key->event = xcb_window_t(now->winId());
        // Still a key for the closed window: held like those that reached it, whatever window
        // the toolkit gives it to.
        m_redirected.push_back({key->detail, key->time, closed->openers});
        if (m_redirected.size() > kRedirectedRemembered) m_redirected.pop_front();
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

    // Whether key is one that was sent to a destroyed window (nativeEventFilter); over: the
    // window that one was opened over, or the nearest of its openers still there.
    bool takeRedirected(const QKeyEvent& key, QPointer<QWidget>& over)
    {
        const auto r = std::find_if(m_redirected.begin(), m_redirected.end(), [&](const Redirected& k) {
            return k.code == key.nativeScanCode() && k.time == key.timestamp();
        });
        if (r == m_redirected.end()) return false;
        for (const QPointer<QWidget>& w : r->openers)
            if (w) {
                over = w;
                break;
            }
        m_redirected.erase(r);
        return true;
    }

    // A modal window that holds the keyboard hands it to the window it was opened over before
    // it leaves the screen: left to the window manager, no window has it for a moment, and the
    // keys typed then go to no window of the program.
    void closing(QWidget* w)
    {
        m_closed.erase(std::remove(m_closed.begin(), m_closed.end(), nullptr), m_closed.end());
        m_closed.emplace_back(w);
        if (HasPlatformWindow(w)) {
            ClosedId closed{xcb_window_t(w->winId()), {}};
            for (QWidget* o = OpenerOf(w); o; o = OpenerOf(o)) closed.openers.emplace_back(o);
            m_closedIds.push_back(std::move(closed));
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

    struct ClosedId {
        xcb_window_t id;
        std::vector<QPointer<QWidget>> openers;  // the windows it was opened over, nearest first
    };
    struct Redirected {
        quint32 code;  // key code and time of the desktop's event
        quint64 time;
        std::vector<QPointer<QWidget>> openers;
    };

    HeldKeys m_keys;
    std::vector<QPointer<QWidget>> m_closed;  // modal windows seen closing
    std::deque<ClosedId> m_closedIds;         // and their desktop windows
    std::deque<Redirected> m_redirected;      // keys handed on from a destroyed window, not yet seen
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
