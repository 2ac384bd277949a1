#pragma once
#include <QString>

// The desktop of the desktop tests: an X server (Xvfb) and a window manager (openbox) of their
// own, started before the application and stopped after it. Empty when it runs; otherwise why
// it does not, for the tests to skip with.
const QString& DesktopMissing();
