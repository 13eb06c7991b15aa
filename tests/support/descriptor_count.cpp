#include "tests/support/descriptor_count.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdint>
#include <stdexcept>

// Counted one by one among the first handle values, which the system hands out lowest first:
// Wine's GetProcessHandleCount gives 0 whatever is open.
int OpenDescriptorCount() {
  // The first exception a program throws makes the runtime take handles it keeps for every later
  // one; thrown once before the first count, they are not taken for a handle a test left open.
  static const bool runtime_ready = [] {
    try {
      throw std::runtime_error("first");
    } catch (const std::runtime_error&) {
    }
    return true;
  }();
  (void)runtime_ready;
  int n = 0;
  DWORD flags;
  // Files, pipes and devices only: the system's own threads and events come and go meanwhile.
  for (uintptr_t h = 4; h <= 4 * 2048; h += 4) {
    const HANDLE handle = reinterpret_cast<HANDLE>(h);
    if (GetHandleInformation(handle, &flags) && GetFileType(handle) != FILE_TYPE_UNKNOWN) ++n;
  }
  return n;
}
#else
#include <dirent.h>

int OpenDescriptorCount() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d) != nullptr) ++n;
    closedir(d);
  }
  return n - 3;  // ".", ".." and the one opendir holds
}
#endif
