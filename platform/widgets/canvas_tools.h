// The canvas's colours, rectangles and tools, the same on every system.
#pragma once

#include <cstdint>

using TColor = uint32_t;  // $BBGGRR
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

struct TRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TBrush {
  TColor Color = clWhite;
};

struct TPen {
  TColor Color = clBlack;
};
