/*
 * Returns the current process's working set in whole KiB, or 0 when Windows refuses the query.
 */
#include "bench/windows/working_set.h"

#include <windows.h>
// after windows.h, whose types it uses
#include <psapi.h>

long WorkingSetKiB() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return static_cast<long>(counters.WorkingSetSize / 1024);
}
