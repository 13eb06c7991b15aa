// Room held in reserve, so that reporting a failure can still make its dialog when the failure is
// that memory ran out. It is never touched: it costs no memory, only room under the limit that
// runs out first (the process's address space on Linux, the commit charge on Windows).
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
  // Takes the room again: all of it when it is there, else as much of it as is (down to a 32nd),
  // so that the next report has some; a later call takes all of it as soon as it is there again.
  void Take();
  // The room held now.
  size_t Held() const { return held_; }

 private:
  size_t bytes_;
  void* block_ = nullptr;
  size_t held_ = 0;
};
