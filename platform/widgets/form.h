// A window built from its description, through its class's tables (form_class.h). Its Width and
// Height are those of the client area. What the screen shows is the platform's window
// (TFormWindow, declared in the platform folder's form.h), which the form owns.
#pragma once

#include <memory>

#include "platform/widgets/control.h"
#include "platform/widgets/form_class.h"

class TFormWindow;

class TForm : public TControl {
 public:
  TForm();
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  void SetProperty(const StreamProperty& property) override;

  // Places a control on the window; the controls keep the order they were created in.
  void InsertControl(TControl& control);
  // Chains the focus through the controls by their TabOrder.
  void ApplyTabOrder();

  TFormWindow& Window() const { return *window_; }

 protected:
  void NameChanged() override;
  void BoundsChanged() override;

 private:
  std::unique_ptr<TFormWindow> window_;
};
