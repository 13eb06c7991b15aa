#include "platform/os/memory_region.h"

#include <windows.h>

// Large pages on Windows need a privilege that programs are not given, and are never paged out,
// so a region is always one of small pages; committed here, it costs memory only as it is
// touched. The alignment would serve only large pages: the system's 64 KiB granularity is kept.
TMappedRegion MapRegion(size_t bytes, bool) {
  return {
      static_cast<char*>(VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)),
      false};
}

void UnmapRegion(char* base, size_t) {
  VirtualFree(base, 0, MEM_RELEASE);
}
