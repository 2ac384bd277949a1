#pragma once
#include <functional>

// Creates the standing windows in start order, sets the process formats before any window is
// shown and shows the login window. Calling it again replaces the windows it created before.
void createWindows();

// Each subsystem's registrations: its standing card windows under their caller modes and the
// searches that other subsystems open. createWindows() calls it; tests call it once at start.
void RegisterWindows();

// Ends the run (the event loop returns). Test seam: the handler, when set, is called instead.
void EndProgram();
void setEndProgramHandler(std::function<void()> handler);
