// A window built from its description. Its class registers its control fields and handler
// methods by name; the description refers to them, and to control classes, through these tables.
#pragma once

#include <QWidget>

#include <span>
#include <string_view>
#include <vector>

#include "platform/widgets/control.h"

struct TFieldEntry {
  std::string_view name;
  const TControlClass* type;
  // Makes the field refer to `control`, which is of class `type`.
  void (*bind)(TForm& form, TControl& control);
};

struct TMethodEntry {
  std::string_view name;
  TNotifyEntry entry;
};

struct TFormClass {
  std::string_view name;
  std::span<const TFieldEntry> fields;
  std::span<const TMethodEntry> methods;
};

template <class Form, class Control, Control* Form::*Field>
void BindField(TForm& form, TControl& control) {
  static_cast<Form&>(form).*Field = &dynamic_cast<Control&>(control);
}

template <class Form, void (Form::*Method)(TObject*)>
void CallMethod(TForm& form, TObject* Sender) {
  (static_cast<Form&>(form).*Method)(Sender);
}

class TForm : public QWidget, public TControl {
 public:
  TForm();

  void SetProperty(const StreamProperty& property) override;

  // Places a control on the window; the controls keep the order they were created in.
  void InsertControl(TControl& control) { controls_.push_back(&control); }
  // Chains the focus through the controls by their TabOrder.
  void ApplyTabOrder();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<TControl*> controls_;
  std::vector<TControl*> tab_stops_;  // in tab order
};
