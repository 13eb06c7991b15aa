// The image control: no window of its own, never takes the focus. Once its canvas is first asked
// for it holds a picture, a surface of its own size, and paints it pixel for pixel at its top-left
// corner; until then it paints nothing.
#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

#include "platform/widgets/canvas.h"
#include "platform/widgets/control.h"

class TImage : public QWidget, public TControl, public TCanvasTarget {
 public:
  static const TControlClass Class;
  explicit TImage(QWidget* parent);

  // The first request makes the surface, all black, with the control's size. Inline: the bar
  // chart asks for it once a value.
  TCanvas& Canvas() {
    if (!picture_) MakePicture();
    return canvas_;
  }
  TRect ClientRect() const { return {0, 0, width(), height()}; }
  int32_t Height() const { return height(); }
  // The picture, or none before the first request of the canvas (or when it could not be made).
  QImage* Surface() override { return picture_ ? &*picture_ : nullptr; }

  // What the canvas drew, for the picture's description.
  void SurfaceFilled() override;
  void RectangleDrawn() override;
  void SurfaceChanged(const QRect& area) override { update(area); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void MakePicture();
  TCanvas canvas_{*this};
  std::optional<QImage> picture_;
  int rectangles_ = 0;
};
