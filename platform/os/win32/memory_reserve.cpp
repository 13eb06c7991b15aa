#include "platform/os/memory_reserve.h"

#include <windows.h>

void MemoryReserve::Release() {
  if (block_ == nullptr) return;
  VirtualFree(block_, 0, MEM_RELEASE);
  block_ = nullptr;
}

// Reserved, not committed: it counts against the address space, not against memory.
void MemoryReserve::Take() {
  if (block_ != nullptr) return;
  block_ = VirtualAlloc(nullptr, bytes_, MEM_RESERVE, PAGE_NOACCESS);
}
