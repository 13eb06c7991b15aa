// The image control: no window of its own, never takes the focus. Once its canvas is first asked
// for it holds a picture, a surface of its own size, and paints it pixel for pixel at its top-left
// corner; until then it paints nothing. The platform's image control derives from it (the
// platform folder's image.h); the calls the bar chart makes for every value are one plain call
// each.
#pragma once

#include "platform/widgets/canvas.h"
#include "platform/widgets/control.h"

class TImage : public TControl {
 public:
  static const TControlClass Class;

  // The first request makes the surface, all black, with the control's size.
  TCanvas& Canvas();
  TRect ClientRect() const;
  int32_t Height() const;

 protected:
  explicit TImage(TCanvasTarget& target) : canvas_(target) {}

  TCanvas canvas_;
};
