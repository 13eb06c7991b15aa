// The drawing surface of an image control and its tools: a solid fill (Brush) and a one-pixel
// solid outline (Pen). Rectangles cover left <= x < right, top <= y < bottom; whatever falls
// outside the surface is clipped.
#pragma once

#include <cstdint>

#include "platform/widgets/canvas_tools.h"

// What a canvas draws on, and is told what was drawn: the platform's image control, which
// implements it (the platform folder's canvas.h).
class TCanvasTarget;

class TCanvas {
 public:
  explicit TCanvas(TCanvasTarget& owner) : owner_(owner) {}

  TBrush Brush;
  TPen Pen;

  // Every pixel of the rectangle gets the fill colour.
  void FillRect(const TRect& rect);
  // Corners in either order: the border pixels with the outline, the inner ones with the fill.
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

 private:
  TCanvasTarget& owner_;
};
