#pragma once
#include <functional>

// How many processors this program may run on (at least 1).
int Processors();

// Runs work(0) .. work(parts - 1) at once, each on a thread of its own (work(0) on the calling
// thread), and returns when all have ended. The first exception one of them throws is rethrown
// here, after all have ended; without a thread to spare, the parts left run here one after another.
void RunParts(int parts, const std::function<void(int part)>& work);
