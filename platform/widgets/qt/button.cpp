/*
 * Turns mouse and keyboard input into one click path: whatever the source, the clicked signal
 * hands OnClick to DeliverClick. Enter is armed on press and clicks on release, with enter_down_
 * carrying the state between the two, and losing the focus disarms it.
 */
#include "platform/widgets/qt/button.h"

#include <QKeyEvent>

#include "platform/widgets/click_delivery.h"
#include "platform/widgets/qt/form.h"

const TControlClass TButton::Class = {
    "TButton", [](TForm& owner) -> TControl& { return *new TButtonWidget(&owner.Window()); }};

TButtonWidget::TButtonWidget(QWidget* parent) : TWidgetControl(parent) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  // OnClick is read at each click, so a handler bound after construction is found.
  connect(this, &QAbstractButton::clicked, this, [this] { DeliverClick(OnClick, this); });
}

void TButtonWidget::SetProperty(const StreamProperty& p) {
  if (SameName(p.name, "Caption"))
    setText(QString::fromStdString(TextOf(p)));
  else
    TControl::SetProperty(p);
}

namespace {

// Keypad Enter carries KeypadModifier, so that flag is masked out; Ctrl+Enter does not count.
bool IsEnter(const QKeyEvent& e) {
  return (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) &&
         (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

// The focused button acts as the window's default button: Enter runs it when released. Arrow
// keys walk the tab order.
void TButtonWidget::keyPressEvent(QKeyEvent* e) {
  if (IsEnter(*e)) {
    // A repeat never arms the button, so an Enter already held when the focus arrives does not
    // click.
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

void TButtonWidget::keyReleaseEvent(QKeyEvent* e) {
  // Modifiers are not checked here, so pressing Shift before letting go still completes the click.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && enter_down_) {
    e->accept();
    if (e->isAutoRepeat()) return;
    // Cleared before click(), as the handler may move the focus and so enter focusOutEvent.
    enter_down_ = false;
    setDown(false);
    click();
    return;
  }
  QPushButton::keyReleaseEvent(e);
}

void TButtonWidget::focusOutEvent(QFocusEvent* e) {
  if (enter_down_) {
    enter_down_ = false;
    setDown(false);
  }
  QPushButton::focusOutEvent(e);
}
