/*
 * Holds address space with one inaccessible mapping; when mapping fails block_ stays null, so a
 * later Take tries again.
 */
#include "platform/os/memory_reserve.h"

#include <sys/mman.h>

void MemoryReserve::Release() {
  if (block_ == nullptr) return;
  munmap(block_, bytes_);
  block_ = nullptr;
}

void MemoryReserve::Take() {
  if (block_ != nullptr) return;
  void* block =
      mmap(nullptr, bytes_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (block != MAP_FAILED) block_ = block;
}
