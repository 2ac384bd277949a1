#pragma once

class QWidget;

// Keys typed at once after a message box or dialog closes reach the window it gives the keyboard
// back to, whatever the window manager's timing:
// - a modal window that holds the keyboard and closes hands the keyboard straight to the window
//   it was opened over, before it leaves the screen (left to the window manager, the keys typed
//   in between go to no window of the program);
// - keys the desktop had already sent to the closing window, even one already gone, are held
//   and typed again, in their order, into the control with the focus once the window they come
//   back to is active, after the program has put the focus where it wants it.
// Application-wide; installing it again does nothing. FocusReturn installs it.
void CarryKeysPastClosingWindows();
// Whether the last modal window that closed handed the keyboard straight to window, which then
// needs no activation from the window manager (a late one could take the keyboard back from the
// window it went to next). Asked once: the answer is used up.
bool TakeHandedKeyboard(QWidget* window);
