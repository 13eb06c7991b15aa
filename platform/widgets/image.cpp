#include "platform/widgets/image.h"

#include "platform/widgets/form.h"

const TControlClass TImage::Class = {"TImage",
                                     [](TForm& owner) -> TControl& { return *new TImage(&owner); }};

TImage::TImage(QWidget* parent) : QWidget(parent), TControl(static_cast<QWidget&>(*this)) {
  setFocusPolicy(Qt::NoFocus);
}

void TImage::paintEvent(QPaintEvent*) {}
