// The image control on Windows: no window of its own. Its picture is a retained
// device-independent bitmap of its own size, which its window copies on painting.
#pragma once

#include <memory>

#include "platform/widgets/image.h"
#include "platform/widgets/win32/canvas.h"
#include "platform/widgets/win32/control.h"

class TImageWindow : public TCanvasTarget, public TWindowControl<TImage> {
 public:
  explicit TImageWindow(TForm& owner);
  ~TImageWindow() override;

  // Makes the picture at the canvas's first request.
  void MakePicture();

  void* DrawingContext() override;
  TRect SurfaceRect() const override { return ClientRect(); }
  void SurfaceChanged(const TRect& area) override;
  void Paint(void* dc, const TBounds& area) override;

 private:
  struct TPicture;
  TForm& owner_;
  std::unique_ptr<TPicture> picture_;
};

inline TImageWindow& WindowOf(TImage& image) {
  return static_cast<TImageWindow&>(image);
}
