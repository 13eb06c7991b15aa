#pragma once

#include <cstddef>

// Bytes the program has taken from the heap and not yet given back.
size_t HeapBytesInUse();
// Gives the heap's free memory back to the system, so that what comes next touches memory the
// first time, as in a program just started.
void GiveMemoryBack();
// The process's resident memory.
long ResidentKiB();
// Pages the process has touched the first time, so far.
long MinorFaults();
