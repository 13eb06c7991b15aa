// Address space held in reserve, so that reporting a failure can still make its dialog when the
// failure is that memory ran out. It is reserved, never touched: it costs no memory, only room
// under the process's address-space limit, which is what runs out first.
#pragma once

#include <cstddef>

class MemoryReserve {
 public:
  explicit MemoryReserve(size_t bytes) : bytes_(bytes) { Take(); }
  ~MemoryReserve() { Release(); }
  MemoryReserve(const MemoryReserve&) = delete;
  MemoryReserve& operator=(const MemoryReserve&) = delete;

  // Gives the room back to whatever needs it next.
  void Release();
  // Takes the room again if it is there.
  void Take();

 private:
  size_t bytes_;
  void* block_ = nullptr;
};
