/*
 * Maps zeroed private memory aligned to its own size by mapping too much and trimming both ends,
 * or takes an unaligned mapping when the double size is refused.
 */
#include "platform/os/memory_region.h"

#include <sys/mman.h>

#include <cstdint>

TMappedRegion MapRegion(size_t bytes, bool huge) {
  constexpr int kProt = PROT_READ | PROT_WRITE, kFlags = MAP_PRIVATE | MAP_ANONYMOUS;
  // Twice the size, cut down to the aligned part.
  void* wide = mmap(nullptr, 2 * bytes, kProt, kFlags, -1, 0);
  char* base = nullptr;
  if (wide != MAP_FAILED) {
    char* start = static_cast<char*>(wide);
    const uintptr_t at = reinterpret_cast<uintptr_t>(start);
    // With bytes = 2 MiB and start 0.5 MiB past a multiple, base moves up 1.5 MiB; that much is
    // cut in front and 0.5 MiB behind. The outer remainder keeps an already aligned start where it
    // is.
    base = start + (bytes - at % bytes) % bytes;
    if (base > start) munmap(start, static_cast<size_t>(base - start));
    const size_t after = static_cast<size_t>(start + 2 * bytes - base) - bytes;
    if (after > 0) munmap(base + bytes, after);
  } else {
    void* exact = mmap(nullptr, bytes, kProt, kFlags, -1, 0);
    if (exact == MAP_FAILED) return {};
    base = static_cast<char*>(exact);
  }
#ifdef MADV_HUGEPAGE
  const bool advised = huge && madvise(base, bytes, MADV_HUGEPAGE) == 0;
#else
  const bool advised = false;
  (void)huge;
#endif
  return {base, advised};
}

void UnmapRegion(char* base, size_t bytes) {
  munmap(base, bytes);
}
