#pragma once
#include <QPointer>
#include <QWidget>

// Gives the window that was active when it was made the activation back when it ends, with the
// focus on the control that had it: a dialog or message box shown over the window, whether
// closed by the user or by itself, leaves the user where they were. Some window managers leave
// no window active when a dialog closes while its own box is going away. The keys typed at once
// after the close go to that window too (CarryKeysPastClosingWindows).
class FocusReturn {
public:
    // opener: the window to give the activation to when none shows active (the dialog's parent);
    // without one, the WorkingWindow().
    explicit FocusReturn(QWidget* opener = nullptr);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

// The window the user works in: the active one; else, until the desktop has made it active, the
// window the last closed dialog or box gave the activation back to. nullptr when neither shows.
// A box opened over it is transient for it, so that the desktop keeps them together.
QWidget* WorkingWindow();
