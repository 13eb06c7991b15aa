// The drawing surface of an image control and its tools: a solid fill (Brush) and a one-pixel
// solid outline (Pen), drawn with the system's drawing calls on a memory drawing context.
// Rectangles cover left <= x < right, top <= y < bottom; whatever falls outside is clipped.
#pragma once

#include <cstdint>

#include "platform/widgets/canvas_tools.h"

// What a canvas draws on, and is told what was drawn: the image control implements it.
class TCanvasTarget {
 public:
  // The memory drawing context, or nullptr when none could be made.
  virtual void* DrawingContext() = 0;
  // The surface's size: its right and bottom edges.
  virtual TRect SurfaceRect() const = 0;
  // The pixels of `area` changed.
  virtual void SurfaceChanged(const TRect& area) = 0;
  // What was drawn, for the picture's description: the whole surface filled, or a rectangle.
  virtual void SurfaceFilled() = 0;
  virtual void RectangleDrawn() = 0;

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
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

 private:
  // The context to draw on; raises EInvalidOperation when none could be made.
  void* Context();
  // The rectangle cut to just outside the surface, so the system's calls get small numbers and
  // draw the same pixels; empty when nothing of it lies on the surface.
  bool Clip(int64_t& left, int64_t& top, int64_t& right, int64_t& bottom) const;
  TCanvasTarget& owner_;
};
