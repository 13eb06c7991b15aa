/*
 * Takes the process's memory figures from glibc and the Linux kernel.
 */
#include "bench/memory.h"

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>

size_t HeapBytesInUse() {
  const struct mallinfo2 m = mallinfo2();
  // Blocks that malloc maps separately are counted in hblkhd, not in uordblks.
  return m.uordblks + m.hblkhd;
}

void GiveMemoryBack() {
  malloc_trim(0);
}

long ResidentKiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  // statm counts pages, taken here as 4 KiB each.
  return resident * 4;
}

long MinorFaults() {
  struct rusage usage = {};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}
