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

  // The first request makes the surface, all black, with the control's size. Inline: the bar
  // chart asks for it once a value.
  TCanvas& Canvas() {
    if (!pictured_) pictured_ = MakePicture();
    return canvas_;
  }
  TRect ClientRect() const;
  int32_t Height() const;

 protected:
  explicit TImage(TCanvasTarget& target) : canvas_(target) {}

  TCanvas canvas_;

 private:
  // The platform's side makes the picture: false when it could not.
  bool MakePicture();
  bool pictured_ = false;
};
