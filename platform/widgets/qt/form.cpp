#include "platform/widgets/qt/form.h"

#include <algorithm>

QWidget& WidgetOf(TControl& control) {
  if (auto* form = dynamic_cast<TForm*>(&control)) return form->Window();
  return dynamic_cast<QWidget&>(control);
}

TForm::TForm() : window_(std::make_unique<TFormWindow>()) {}

// The window takes its controls' widgets with it.
TForm::~TForm() = default;

void TForm::SetProperty(const StreamProperty& p) {
  // The window's Width and Height are those of its client area, as are ClientWidth and
  // ClientHeight; the frame is added outside.
  if (SameName(p.name, "Caption"))
    window_->setWindowTitle(QString::fromStdString(TextOf(p)));
  else if (SameName(p.name, "ClientWidth"))
    SetCommonProperty({"Width", p.value});
  else if (SameName(p.name, "ClientHeight"))
    SetCommonProperty({"Height", p.value});
  else if (SameName(p.name, "LibVersion"))
    TextOf(p);  // stored with the window; nothing reads it
  else
    TControl::SetProperty(p);
}

void TForm::NameChanged() {
  window_->setObjectName(QString::fromStdString(Name()));
}

void TForm::BoundsChanged() {
  const TBounds& b = Bounds();
  window_->setGeometry(b.left, b.top, b.width, b.height);
}

void TForm::InsertControl(TControl& control) {
  window_->InsertControl(control);
}

void TForm::ApplyTabOrder() {
  window_->ApplyTabOrder();
}

void TFormWindow::ApplyTabOrder() {
  tab_stops_.clear();
  for (TControl* c : controls_)
    if (c->TabOrder() >= 0) tab_stops_.push_back(c);
  std::stable_sort(tab_stops_.begin(), tab_stops_.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (size_t i = 1; i < tab_stops_.size(); ++i)
    QWidget::setTabOrder(&WidgetOf(*tab_stops_[i - 1]), &WidgetOf(*tab_stops_[i]));
}

// Nothing names a control to start with, so the first one in tab order that can take the focus
// gets it. The focus chain is circular and may start elsewhere when the controls were created in
// another order.
void TFormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (focusWidget() != nullptr) return;
  for (TControl* c : tab_stops_) {
    QWidget& w = WidgetOf(*c);
    if (w.isVisibleTo(this) && w.isEnabled() && (w.focusPolicy() & Qt::TabFocus)) {
      w.setFocus(Qt::TabFocusReason);
      return;
    }
  }
}
