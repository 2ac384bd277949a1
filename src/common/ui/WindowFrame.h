#pragma once
class QWidget;

// A window of fixed client size whose title bar has no close, minimise or zoom box.
void SetFixedFrame(QWidget* window, int clientWidth, int clientHeight);
// Moves the window to the centre of its screen (or of its owner's window when onOwner).
void CentreWindow(QWidget* window, bool onOwner = false);
// Centres the window on its screen each time it is shown.
void CentreOnShow(QWidget* window);
