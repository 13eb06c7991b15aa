// What every control of a window shares: its name, its bounds and tab order, and the properties
// a window description sets on it. The platform's control (a widget of the toolkit, a window of
// the system) derives from the control's class and follows the name and the bounds it is given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/stream/component_stream.h"
#include "platform/widgets/object.h"
#include "platform/widgets/same_name.h"

class TControl;

// A control class that window descriptions can name.
struct TControlClass {
  std::string_view name;
  // Makes a control placed on `owner`; the owner frees it.
  TControl& (*create)(TForm& owner);
};

struct TBounds {
  int32_t left = 0, top = 0, width = 0, height = 0;
};

class TControl : public TObject {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  // -1 for a control that takes no part in the tab order.
  int TabOrder() const { return tab_order_; }
  const TBounds& Bounds() const { return bounds_; }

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
  // The platform's control takes the new name, or moves to the new bounds.
  virtual void NameChanged() {}
  virtual void BoundsChanged() {}

 private:
  std::string name_;
  TBounds bounds_;
  int tab_order_ = -1;
};
