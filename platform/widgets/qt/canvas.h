// What a canvas draws on, on Qt: the image control's picture, an image of the toolkit in memory.
#pragma once

#include "platform/widgets/canvas.h"

class QImage;
class QRect;

// The image control implements it, and is told what was drawn.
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
