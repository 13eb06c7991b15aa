/*
 * Fills empty slots by opening /dev/null; assigning an empty FileDescriptor closes what a slot
 * held.
 */
#include "platform/os/spare_descriptors.h"

#include <fcntl.h>

void SpareDescriptors::Release() {
  for (FileDescriptor& d : spares_) d = FileDescriptor();
}

void SpareDescriptors::Take() {
  for (FileDescriptor& d : spares_)
    if (!d.IsOpen()) d = FileDescriptor(::open("/dev/null", O_RDONLY | O_CLOEXEC));
}
