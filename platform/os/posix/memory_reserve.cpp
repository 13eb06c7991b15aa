#include "platform/os/memory_reserve.h"

#include <malloc.h>
#include <sys/mman.h>

void MemoryReserve::Release() {
  if (block_ == nullptr) return;
  munmap(block_, held_);
  block_ = nullptr;
  held_ = 0;
}

void MemoryReserve::Take() {
  if (held_ == bytes_) return;
  // What a report used and freed may still be the allocator's rather than the system's.
  malloc_trim(0);
  for (size_t size = bytes_; size > held_ && size >= bytes_ / 32; size /= 2) {
    void* block =
        mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED) continue;
    Release();
    block_ = block;
    held_ = size;
    return;
  }
}
