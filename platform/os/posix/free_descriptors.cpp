/*
 * Tests for room by really opening /dev/null `count` times; the vector closes them all again on
 * return.
 */
#include "platform/os/free_descriptors.h"

#include <fcntl.h>

#include <vector>

#include "platform/os/file.h"

bool DescriptorsLeft(int count) {
  std::vector<FileDescriptor> taken;
  taken.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    taken.emplace_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (!taken.back().IsOpen()) return false;
  }
  return true;
}
