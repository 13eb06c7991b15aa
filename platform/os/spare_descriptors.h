// Descriptors held in reserve, so that reporting a failure can reach the window system even when
// the failure is that no descriptor is left. The toolkit needs more than one there: the icon
// theme's cache, which it keeps open, and one for each shared-memory image of a new window.
#pragma once

#include <algorithm>
#include <array>

#include "platform/os/file.h"

class SpareDescriptors {
 public:
  SpareDescriptors() { Take(); }
  // Frees them for whatever needs one next.
  void Release();
  // Takes them again, as many as are free.
  void Take();
  // Whether it holds every one of them.
  bool Held() const {
    return std::all_of(spares_.begin(), spares_.end(),
                       [](const FileDescriptor& d) { return d.IsOpen(); });
  }

 private:
  std::array<FileDescriptor, 8> spares_;
};
