#include "platform/os/memory_reserve.h"

#include <malloc.h>
#include <windows.h>

void MemoryReserve::Release() {
  if (block_ == nullptr) return;
  VirtualFree(block_, 0, MEM_RELEASE);
  block_ = nullptr;
  held_ = 0;
}

// Committed, never touched: on Windows what runs out is the commit charge (the system's commit
// limit, or a job's memory limit), not the address space, and untouched pages cost it without
// costing memory.
void MemoryReserve::Take() {
  if (held_ == bytes_) return;
  // What a report used and freed may still be the heap's rather than the system's.
  _heapmin();
  for (size_t size = bytes_; size > held_ && size >= bytes_ / 32; size /= 2) {
    void* block = VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS);
    if (block == nullptr) continue;
    Release();
    block_ = block;
    held_ = size;
    return;
  }
}
