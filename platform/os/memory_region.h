// Memory taken from the system in regions of a fixed size, for allocators of their own: each
// region at a multiple of its size where the address space has room for that, so that huge pages
// can back all of it, and anywhere where it has not.
#pragma once

#include <cstddef>

struct TMappedRegion {
  char* base = nullptr;  // null when the system gives none
  bool huge = false;     // the system took the offer of huge pages
};

// `bytes` (a power of two) of zeroed memory, pages taken as they are first touched; with `huge`,
// offered to the system for huge pages where it has them.
TMappedRegion MapRegion(size_t bytes, bool huge);
// Gives back a region of `bytes` that MapRegion made.
void UnmapRegion(char* base, size_t bytes);
