// The window's layout is given at 96 dots per inch (100 %); the system shows it at its monitor's
// dots per inch, so every length is scaled by that before it reaches the system.
#pragma once

#include <cstdint>

#include "platform/widgets/control.h"

class TScale {
 public:
  static constexpr unsigned kLayoutDpi = 96;

  explicit constexpr TScale(unsigned dpi) : dpi_(dpi == 0 ? kLayoutDpi : dpi) {}

  constexpr unsigned Dpi() const { return dpi_; }
  constexpr bool Plain() const { return dpi_ == kLayoutDpi; }
  // Rounded to the nearest, halves away from zero, as the system's MulDiv does.
  constexpr int32_t Of(int32_t length) const {
    const int64_t scaled = int64_t{length} * dpi_;
    const int64_t half = kLayoutDpi / 2;
    return static_cast<int32_t>((scaled + (scaled < 0 ? -half : half)) / int64_t{kLayoutDpi});
  }
  // The place and the size each scaled, as the toolkit on Linux scales a widget's geometry.
  constexpr TBounds Of(const TBounds& b) const {
    return {Of(b.left), Of(b.top), Of(b.width), Of(b.height)};
  }

 private:
  unsigned dpi_;
};
