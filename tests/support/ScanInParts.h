#pragma once
#include "common/archive.h"

// For the life of this object every scan in parts reads even a small archive in the given
// number of parts, each on a thread of its own.
class ForcedScanParts {
public:
    explicit ForcedScanParts(int parts) { setScanThreads(parts, 0); }
    ~ForcedScanParts() { setScanThreads(0); }
    ForcedScanParts(const ForcedScanParts&) = delete;
    ForcedScanParts& operator=(const ForcedScanParts&) = delete;
};
