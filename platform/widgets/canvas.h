// The drawing surface of an image control and its tools: a solid fill (Brush) and a one-pixel
// solid outline (Pen). Rectangles cover left <= x < right, top <= y < bottom; whatever falls
// outside the surface is clipped.
#pragma once

#include <algorithm>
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
  // Inline, so that a rectangle wholly off the surface costs a few comparisons: a long chart's
  // bars lie almost all beyond its right edge.
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (sized_ && (std::min(x1, x2) >= width_ || std::max(x1, x2) <= 0 ||
                   std::min(y1, y2) >= height_ || std::max(y1, y2) <= 0))
      return;
    DrawRectangle(x1, y1, x2, y2);
  }

 private:
  void DrawRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // The platform's side tells the size once it has found the surface; a surface, once made,
  // keeps its size.
  void Sized(int32_t width, int32_t height) {
    sized_ = true;
    width_ = width;
    height_ = height;
  }

  TCanvasTarget& owner_;
  bool sized_ = false;
  int32_t width_ = 0;
  int32_t height_ = 0;
};
