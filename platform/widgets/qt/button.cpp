#include "platform/widgets/button.h"

#include <QKeyEvent>

#include "platform/widgets/click_delivery.h"
#include "platform/widgets/form.h"

const TControlClass TButton::Class = {
    "TButton", [](TForm& owner) -> TControl& { return *new TButton(&owner); }};

TButton::TButton(QWidget* parent) : QPushButton(parent), TControl(static_cast<QWidget&>(*this)) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::clicked, this, [this] { DeliverClick(OnClick, this); });
}

void TButton::SetProperty(const StreamProperty& p) {
  if (SameName(p.name, "Caption"))
    setText(QString::fromStdString(TextOf(p)));
  else
    TControl::SetProperty(p);
}

void TButton::SetEvent(const std::string& name, TNotifyEvent handler) {
  if (SameName(name, "OnClick"))
    OnClick = handler;
  else
    TControl::SetEvent(name, handler);
}

namespace {

bool IsEnter(const QKeyEvent& e) {
  return (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) &&
         (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

// The focused button acts as the window's default button: Enter runs it when released. Arrow
// keys walk the tab order.
void TButton::keyPressEvent(QKeyEvent* e) {
  if (IsEnter(*e)) {
    if (!e->isAutoRepeat()) {
      enter_down_ = true;
      setDown(true);
    }
    e->accept();
    return;
  }
  const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
      // With another key held an arrow does nothing here.
      if (!plain) {
        e->ignore();
        return;
      }
      focusNextPrevChild(e->key() == Qt::Key_Right || e->key() == Qt::Key_Down);
      e->accept();
      return;
    default:
      QPushButton::keyPressEvent(e);
  }
}

void TButton::keyReleaseEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && enter_down_) {
    e->accept();
    if (e->isAutoRepeat()) return;
    enter_down_ = false;
    setDown(false);
    click();
    return;
  }
  QPushButton::keyReleaseEvent(e);
}

void TButton::focusOutEvent(QFocusEvent* e) {
  if (enter_down_) {
    enter_down_ = false;
    setDown(false);
  }
  QPushButton::focusOutEvent(e);
}
