/*
 * Keeps spare handles on the NUL device: Release resets every slot, and Take refills those not
 * open, leaving a slot for a later Take when the open fails.
 */
#include "platform/os/spare_descriptors.h"

#include <windows.h>

void SpareDescriptors::Release() {
  for (FileDescriptor& d : spares_) d = FileDescriptor();
}

void SpareDescriptors::Take() {
  for (FileDescriptor& d : spares_) {
    if (d.IsOpen()) continue;
    const HANDLE h = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) d = FileDescriptor(reinterpret_cast<NativeFile>(h));
  }
}
