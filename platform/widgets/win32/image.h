// The image control: no window of its own, never takes the focus. Once its canvas is first asked
// for it holds a picture, a retained device-independent bitmap of its own size, which its window
// copies on painting; until then it paints nothing.
#pragma once

#include <memory>

#include "platform/widgets/win32/canvas.h"
#include "platform/widgets/win32/control.h"
#include "platform/widgets/win32/image_accessible.h"

class TImage : public TControl, public TCanvasTarget {
 public:
  static const TControlClass Class;
  explicit TImage(TForm& owner);
  ~TImage() override;

  // The first request makes the surface, all black, with the control's size.
  TCanvas& Canvas();
  TRect ClientRect() const { return {0, 0, Bounds().width, Bounds().height}; }
  int32_t Height() const { return Bounds().height; }

  void* DrawingContext() override;
  TRect SurfaceRect() const override { return ClientRect(); }
  void SurfaceChanged(const TRect& area) override;
  void SurfaceFilled() override;
  void RectangleDrawn() override;
  void Paint(void* dc, const TBounds& area) override;
  TAccessibleObject* WindowlessAccessible() override { return &accessible_.Object(); }

 private:
  struct TPicture;
  TForm& owner_;
  TCanvas canvas_{*this};
  std::unique_ptr<TPicture> picture_;
  // Last, so that it lets go of the image first.
  TImageAccessible accessible_;
};
