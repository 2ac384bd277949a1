#include "common/memory.h"
#include <malloc.h>

namespace {
// Blocks up to this size come from the heap, which keeps them when freed (the system default
// maps every block from 128 KiB on afresh and unmaps it when it is freed).
constexpr int kMapFromBytes = 32 << 20;
// Free memory at the top of a heap beyond this is handed back to the system; a heap grows by
// this much more than it needs, so one that empties is kept rather than unmapped.
constexpr int kKeepBytes = 128 << 20;
}  // namespace

void KeepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, kMapFromBytes);
    mallopt(M_TRIM_THRESHOLD, kKeepBytes);
    mallopt(M_TOP_PAD, kKeepBytes);
}
