#include "platform/widgets/form.h"

#include <algorithm>

TForm::TForm() : QWidget(nullptr), TControl(static_cast<QWidget&>(*this)) {}

void TForm::SetProperty(const StreamProperty& p) {
  // The window's Width and Height are those of its client area, as are ClientWidth and
  // ClientHeight; the frame is added outside.
  if (SameName(p.name, "Caption"))
    setWindowTitle(QString::fromStdString(TextOf(p)));
  else if (SameName(p.name, "ClientWidth"))
    resize(IntegerOf(p), height());
  else if (SameName(p.name, "ClientHeight"))
    resize(width(), IntegerOf(p));
  else if (SameName(p.name, "LibVersion"))
    TextOf(p);  // stored with the window; nothing reads it
  else
    TControl::SetProperty(p);
}

void TForm::ApplyTabOrder() {
  tab_stops_.clear();
  for (TControl* c : controls_)
    if (c->TabOrder() >= 0) tab_stops_.push_back(c);
  std::stable_sort(tab_stops_.begin(), tab_stops_.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (size_t i = 1; i < tab_stops_.size(); ++i)
    QWidget::setTabOrder(&tab_stops_[i - 1]->Widget(), &tab_stops_[i]->Widget());
}

// Nothing names a control to start with, so the first one in tab order that can take the focus
// gets it. The focus chain is circular and may start elsewhere when the controls were created in
// another order.
void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (focusWidget() != nullptr) return;
  for (TControl* c : tab_stops_) {
    QWidget& w = c->Widget();
    if (w.isVisibleTo(this) && w.isEnabled() && (w.focusPolicy() & Qt::TabFocus)) {
      w.setFocus(Qt::TabFocusReason);
      return;
    }
  }
}
