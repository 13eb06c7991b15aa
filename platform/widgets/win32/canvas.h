// What a canvas draws on, on Windows: the system's drawing calls on a memory drawing context.
#pragma once

#include "platform/widgets/canvas.h"

// The image control implements it, and is told what was drawn.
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
