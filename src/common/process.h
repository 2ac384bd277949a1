#pragma once

// The program's process set-up, run before anything else: a write past a file-size limit
// (ulimit -f) fails with EFBIG like one on a full disk, with the same messages, instead of ending
// the process and losing the card on screen. The signal is caught by a handler that does nothing
// rather than ignored, so every program started from here (the opener) gets its default action
// back when it is executed.
void SetUpProcess();
