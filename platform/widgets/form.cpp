#include "platform/widgets/form.h"

#include <QCloseEvent>

#include <algorithm>

#include "platform/widgets/application.h"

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
  std::vector<TControl*> stops;
  for (TControl* c : controls_)
    if (c->TabOrder() >= 0) stops.push_back(c);
  std::stable_sort(stops.begin(), stops.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (size_t i = 1; i < stops.size(); ++i)
    QWidget::setTabOrder(&stops[i - 1]->Widget(), &stops[i]->Widget());
}

void TForm::closeEvent(QCloseEvent* event) {
  event->accept();
  if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

// Nothing names a control to start with, so the first one in tab order that can take the focus
// gets it.
void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (focusWidget() != nullptr) return;
  for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
    if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}
