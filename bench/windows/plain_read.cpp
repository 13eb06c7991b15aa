/*
 * Sums the decimal digits of a file one character at a time, so "12 7" gives 10.
 */
#include "bench/windows/plain_read.h"

#include <windows.h>

#include <stdexcept>

int64_t PlainReadLoop(const std::string& path) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
  int64_t sum = 0;
  unsigned char buffer[256];
  DWORD n = 0;
  // ReadFile marks the end of the file by succeeding with zero bytes, hence the test of n.
  while (ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0)
    for (DWORD i = 0; i < n; ++i)
      if (buffer[i] >= '0' && buffer[i] <= '9') sum += buffer[i] - '0';
  CloseHandle(file);
  return sum;
}
