#include "platform/widgets/image.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/widgets/form.h"

const TControlClass TImage::Class = {"TImage",
                                     [](TForm& owner) -> TControl& { return *new TImage(&owner); }};

TImage::TImage(QWidget* parent) : QWidget(parent), TControl(static_cast<QWidget&>(*this)) {
  setFocusPolicy(Qt::NoFocus);
  // The picture stays where it is when the window grows: only newly shown parts need painting.
  setAttribute(Qt::WA_StaticContents);
}

void TImage::MakePicture() {
  QImage surface(width(), height(), QImage::Format_RGB32);
  if (surface.isNull()) return;
  surface.fill(0);
  picture_ = std::move(surface);
  SurfaceFilled();
  update();
}

void TImage::paintEvent(QPaintEvent* event) {
  if (!picture_) return;
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(area.topLeft(), *picture_, area);
}

void TImage::SurfaceFilled() {
  rectangles_ = 0;
  setAccessibleDescription(QStringLiteral("no rectangles"));
}

void TImage::RectangleDrawn() {
  ++rectangles_;
  setAccessibleDescription(rectangles_ == 1 ? QStringLiteral("1 rectangle")
                                            : QStringLiteral("%1 rectangles").arg(rectangles_));
}
