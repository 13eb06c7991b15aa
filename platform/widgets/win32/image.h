// The image control on Windows: no window of its own. Its picture is a retained
// device-independent bitmap of its own size, which its window copies on painting.
#pragma once

#include <memory>

#include "platform/widgets/image.h"
#include "platform/widgets/win32/canvas.h"
#include "platform/widgets/win32/control.h"
#include "platform/widgets/win32/image_accessible.h"

class TImageWindow : public TCanvasTarget, public TWindowControl<TImage> {
 public:
  explicit TImageWindow(TForm& owner);
  ~TImageWindow() override;

  // Makes the picture at the canvas's first request; false when it could not.
  bool MakePicture();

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
  std::unique_ptr<TPicture> picture_;
  // Last, so that it lets go of the image first.
  TImageAccessible accessible_;
};

inline TImageWindow& WindowOf(TImage& image) {
  return static_cast<TImageWindow&>(image);
}
