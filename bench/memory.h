#pragma once

#include <cstddef>

// Bytes the program has taken from the heap and not yet given back.
size_t HeapBytesInUse();
// The process's resident memory.
long ResidentKiB();
