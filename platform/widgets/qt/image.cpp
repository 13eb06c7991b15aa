/*
 * Keeps an image control's picture in memory, made on demand and copied to the screen by paint
 * events. Fills and drawn rectangles also update the accessible description through a shared
 * count.
 */
#include "platform/widgets/qt/image.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/widgets/qt/form.h"

const TControlClass TImage::Class = {
    "TImage", [](TForm& owner) -> TControl& { return *new TImageWidget(&owner.Window()); }};

TImageWidget::TImageWidget(QWidget* parent)
    : TWidgetControl(parent, static_cast<TCanvasTarget&>(*this)) {
  setFocusPolicy(Qt::NoFocus);
  // The picture stays where it is when the window grows: only newly shown parts need painting.
  setAttribute(Qt::WA_StaticContents);
}

// The size is taken once, from the widget as it is now. A null surface, as at width 0, leaves the
// picture unset, so the next call tries again.
bool TImageWidget::MakePicture() {
  if (!picture_) {
    QImage surface(width(), height(), QImage::Format_RGB32);
    if (!surface.isNull()) {
      surface.fill(0);
      picture_ = std::move(surface);
      SurfaceFilled();
      update();
    }
  }
  return picture_.has_value();
}

bool TImage::MakePicture() {
  return WidgetOf(*this).MakePicture();
}

TRect TImage::ClientRect() const {
  const TImageWidget& w = WidgetOf(*this);
  return {0, 0, w.width(), w.height()};
}

int32_t TImage::Height() const {
  return WidgetOf(*this).height();
}

void TImageWidget::paintEvent(QPaintEvent* event) {
  if (!picture_) return;
  QPainter painter(this);
  const QRect area = event->rect();
  // The same coordinates serve as target and source, so only the exposed part is copied, unscaled.
  painter.drawImage(area.topLeft(), *picture_, area);
}

void TImageWidget::SurfaceFilled() {
  rectangles_ = 0;
  setAccessibleDescription(QStringLiteral("no rectangles"));
}

void TImageWidget::RectangleDrawn() {
  ++rectangles_;
  setAccessibleDescription(rectangles_ == 1 ? QStringLiteral("1 rectangle")
                                            : QStringLiteral("%1 rectangles").arg(rectangles_));
}
