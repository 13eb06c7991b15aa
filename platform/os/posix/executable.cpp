/*
 * Resolves /proc/self/exe; readlink adds no terminator, so its count sets the string's length.
 */
#include "platform/os/executable.h"

#include <unistd.h>

#include <climits>

std::string ExecutablePath() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
  if (n <= 0) return {};
  return std::string(path, static_cast<size_t>(n));
}
