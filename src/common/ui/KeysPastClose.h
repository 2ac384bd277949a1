#pragma once
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

// Keys typed at once after a message box or dialog closes reach the window it gives the keyboard
// back to, whatever the window manager's timing:
// - a modal window that holds the keyboard and closes hands the keyboard straight to the window
//   it was opened over, before it leaves the screen (left to the window manager, the keys typed
//   in between go to no window of the program);
// - keys the desktop had already sent to the closing window, even one already gone, are held
//   and typed again, in their order, once the window they come back to is active, after the
//   program has put the focus where it wants it (HeldKeys).
// Application-wide; installing it again does nothing. FocusReturn installs it.
void CarryKeysPastClosingWindows();
// Whether the last modal window that closed handed the keyboard straight to window, which then
// needs no activation from the window manager (a late one could take the keyboard back from the
// window it went to next). Asked once: the answer is used up.
bool TakeHandedKeyboard(QWidget* window);

// The keys sent to a modal window that has closed, held and typed again into the window it was
// opened over, as if typed slowly: each goes to the control that has that window's focus when it
// is typed, so that a Tab or a Return among them moves on and the keys after it follow. They are
// typed only while that window is active: in an inactive one a Tab or a Return would move the
// focus without the exit and entry steps of the controls it leaves and reaches, and a field
// would store a wrong value. Keys that window never takes are dropped: the clerk types them
// again. Knows nothing of the window system: CarryKeysPastClosingWindows feeds it.
class HeldKeys : public QObject {
public:
    // How long held keys wait for the window they come back to to be active. If it is not, the
    // program asks for its activation once and they wait as long again; then they are dropped.
    static constexpr int kLongestWaitMs = 400;

    explicit HeldKeys(QObject* parent = nullptr);
    ~HeldKeys() override;

    // Takes a key the desktop sent. closed: it was sent to a modal window that has closed.
    // openedOver: the window that one was opened over (nullptr for none).
    // A key for a closed window is held, and so is every key after it, so that they keep their
    // order. A release whose press was not held is not held: sent to the closed window, it is
    // that of the key that closed it, and is swallowed; else it goes on to where it was sent.
    // Returns true when the key is held or swallowed: it must go no further. False: it goes on.
    bool offer(const QKeyEvent& key, bool closed, QWidget* openedOver);
    bool isEmpty() const { return m_held.empty(); }
    // Once the program is through with what it is doing now: types the held keys if the window
    // they go back to is active, drops them if no window can take them or another modal window
    // is up, else leaves them waiting. The first key held and any window's activation call it.
    void deliverSoon();
    // Types the held keys now into the window they were opened over, or the nearest of its
    // openers still shown: the first one to the control with its focus, each next one to the
    // control with the focus then; a release goes with its press. Only into an active window:
    // dropped are all of them when it is not active or another modal window is up, and the rest
    // once it is no longer active, a modal window has come up meanwhile (opened by one of them:
    // they were typed before it showed) or it has gone or is hidden.
    void deliver();
    void setLongestWait(int ms) { m_wait.setInterval(ms); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* destination() const;
    // The longest wait is over. The first time, if the keys' window is not active and no other
    // modal window is up, asks for its activation (unless it cannot take the focus) and waits as
    // long again. Else delivers, which drops the keys if the window is still not active.
    void waited();

    std::vector<std::unique_ptr<QKeyEvent>> m_held;
    std::vector<QPointer<QWidget>> m_destinations;  // where the held keys may go, nearest first
    QSet<quint64> m_down;                            // held keys pressed, not yet released
    QTimer m_wait;
    int m_modalsShown = 0;  // modal windows shown so far
    bool m_waitedOnce = false;  // the longest wait has run out once for the keys held
};
