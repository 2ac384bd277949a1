#pragma once

// Keeps the memory a whole-archive operation frees (its list lines, its buffers) in the program
// for the next one, instead of handing it back to the system and asking for it again: fresh
// memory costs far more than reused memory, and a search or export may need tens of megabytes.
// Called once at start, before any thread is made.
void KeepFreedMemory();
