// The image control on Qt: a widget without a native window of its own, whose picture is an
// image of the toolkit in memory.
#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

#include "platform/widgets/image.h"
#include "platform/widgets/qt/canvas.h"
#include "platform/widgets/qt/control.h"

class TImageWidget : public TCanvasTarget, public TWidgetControl<QWidget, TImage> {
 public:
  explicit TImageWidget(QWidget* parent);

  // Makes the picture at the canvas's first request; false when it could not.
  bool MakePicture();
  // The picture, or none before the first request of the canvas (or when it could not be made).
  QImage* Surface() override { return picture_ ? &*picture_ : nullptr; }

  // What the canvas drew, for the picture's description.
  void SurfaceFilled() override;
  void RectangleDrawn() override;
  void SurfaceChanged(const QRect& area) override { update(area); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QImage> picture_;
  int rectangles_ = 0;
};

inline TImageWidget& WidgetOf(TImage& image) {
  return static_cast<TImageWidget&>(image);
}
inline const TImageWidget& WidgetOf(const TImage& image) {
  return static_cast<const TImageWidget&>(image);
}
