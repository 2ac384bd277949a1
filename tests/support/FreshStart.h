#pragma once

// After every test, puts back what a test of a fresh process would find, so that a test passes
// whatever ran before it in the same process: no window shown or popup open, no grab, an empty
// clipboard, the default locale and the pointer where they were when the run began.
void StartEachTestAfresh();
