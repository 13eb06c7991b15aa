// The drawing surface of an image control and its tools: a solid fill (Brush) and a one-pixel
// solid outline (Pen). Rectangles cover left <= x < right, top <= y < bottom; whatever falls
// outside the surface is clipped.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/widgets/canvas_tools.h"

class QImage;
class QRect;

// What a canvas draws on, and is told what was drawn: the image control implements it.
class TCanvasTarget {
 public:
  // The surface, or nullptr when none could be made. Once made it stays, at its size.
  virtual QImage* Surface() = 0;
  // A fill of the whole surface leaves nothing on it but one colour.
  virtual void SurfaceFilled() = 0;
  // Any other drawing that changed pixels adds one rectangle.
  virtual void RectangleDrawn() = 0;
  // The pixels of `area` changed.
  virtual void SurfaceChanged(const QRect& area) = 0;

 protected:
  ~TCanvasTarget() = default;
};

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
    if (surface_ != nullptr && (std::min(x1, x2) >= width_ || std::max(x1, x2) <= 0 ||
                                std::min(y1, y2) >= height_ || std::max(y1, y2) <= 0))
      return;
    DrawRectangle(x1, y1, x2, y2);
  }

 private:
  void DrawRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // The surface to draw on; raises EInvalidOperation when none could be made.
  QImage& Surface();
  TCanvasTarget& owner_;
  // The owner's surface and its size, once it has one.
  QImage* surface_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
};
