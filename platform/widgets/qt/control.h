// What every control of a window shares: its name, its bounds and tab order, and the properties
// a window description sets on it.
#pragma once

#include <string>
#include <string_view>

#include "platform/stream/component_stream.h"
#include "platform/widgets/object.h"
#include "platform/widgets/same_name.h"

class QWidget;
class TControl;

// A control class that window descriptions can name.
struct TControlClass {
  std::string_view name;
  // Makes a control placed on `owner`; the owner's widget tree frees it.
  TControl& (*create)(TForm& owner);
};

class TControl : public TObject {
 public:
  explicit TControl(QWidget& widget) : widget_(widget) {}

  QWidget& Widget() const { return widget_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  // -1 for a control that takes no part in the tab order.
  int TabOrder() const { return tab_order_; }

  // Raise Exception for a property or event the control does not have, or a value of the wrong
  // type.
  virtual void SetProperty(const StreamProperty& property);
  virtual void SetEvent(const std::string& name, TNotifyEvent handler);

 protected:
  static int32_t IntegerOf(const StreamProperty& property);
  static const std::string& TextOf(const StreamProperty& property);
  // Left, Top, Width, Height, TabOrder: true if `property` was one of them.
  bool SetCommonProperty(const StreamProperty& property);
  [[noreturn]] void UnknownProperty(const std::string& property) const;

 private:
  QWidget& widget_;
  std::string name_;
  int tab_order_ = -1;
};
