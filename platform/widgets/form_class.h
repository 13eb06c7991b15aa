// A window class's tables: its control fields and handler methods by name. A window description
// refers to them, and to control classes, through these tables. The same on every system.
#pragma once

#include <span>
#include <string_view>

#include "platform/widgets/object.h"

class TControl;
struct TControlClass;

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

template <class Form, class Control>
using FieldOf = Control* Form::*;

template <class Form, class Control, FieldOf<Form, Control> Field>
void BindField(TForm& form, TControl& control) {
  static_cast<Form&>(form).*Field = &dynamic_cast<Control&>(control);
}

template <class Form, void (Form::*Method)(TObject*)>
void CallMethod(TForm& form, TObject* Sender) {
  (static_cast<Form&>(form).*Method)(Sender);
}
