/*
 * Draws a control from a bitmap that is made at the first request for the canvas and copied to the
 * widget on paint. Changes only schedule a repaint, and a flag merges those that come before the
 * next paint into one request.
 */
#include "platform/widgets/image.h"

#include <QPainter>

#include "platform/widgets/form.h"

namespace {
bool refuse_surfaces = false;
}

const TControlClass TImage::Class = {"TImage",
                                     [](TForm& owner) -> TControl& { return *new TImage(&owner); }};

TImage::TImage(QWidget* parent) : QWidget(parent), TControl(static_cast<QWidget&>(*this)) {
  setFocusPolicy(Qt::NoFocus);
}

TCanvas& TImage::Canvas() {
  if (!picture_ && !refuse_surfaces) {
    QImage surface(width(), height(), QImage::Format_RGB32);
    // A null surface, as a control of zero width gives, leaves the picture unset, so the next
    // request tries again.
    if (!surface.isNull()) {
      surface.fill(0);
      picture_ = std::move(surface);
      PictureChanged();
    }
  }
  return canvas_;
}

// A command draws a bar per value: marking the control anew for each would cost more than the bar.
void TImage::PictureChanged() {
  if (repaint_pending_) return;
  repaint_pending_ = true;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  repaint_pending_ = false;
  if (!picture_) return;
  QPainter painter(this);
  painter.drawImage(0, 0, *picture_);
}

void TImage::RefuseSurfacesForTesting(bool refuse) {
  refuse_surfaces = refuse;
}
