// What every control of a window shares on Windows: its name, its bounds and tab order, and the
// properties a window description sets on it. A control with a window of its own keeps that
// window where its bounds say; one without is drawn by the window it sits on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/stream/component_stream.h"
#include "platform/widgets/object.h"
#include "platform/widgets/same_name.h"

class TAccessibleObject;
class TControl;

// The system's window handle, kept opaque above the layer.
using TWindowHandle = void*;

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
  void SetName(std::string name) { name_ = std::move(name); }
  // -1 for a control that takes no part in the tab order.
  int TabOrder() const { return tab_order_; }
  const TBounds& Bounds() const { return bounds_; }

  // Raise Exception for a property or event the control does not have, or a value of the wrong
  // type.
  virtual void SetProperty(const StreamProperty& property);
  virtual void SetEvent(const std::string& name, TNotifyEvent handler);

  // The control's own window; nullptr for one its window draws.
  virtual TWindowHandle Handle() const { return nullptr; }
  // A control without a window draws the part `area` (in its window's coordinates) of itself on
  // its window's drawing context `dc`.
  virtual void Paint(void* dc, const TBounds& area);
  // A notification the control's window sent to its parent (BN_CLICKED...).
  virtual void Notified(unsigned code);
  // What assistive tools read of a control without a window: its own object, or none.
  virtual TAccessibleObject* WindowlessAccessible() { return nullptr; }

 protected:
  static int32_t IntegerOf(const StreamProperty& property);
  static const std::string& TextOf(const StreamProperty& property);
  // Left, Top, Width, Height, TabOrder: true if `property` was one of them.
  bool SetCommonProperty(const StreamProperty& property);
  [[noreturn]] void UnknownProperty(const std::string& property) const;
  // The bounds changed: a control with a window moves it there.
  virtual void BoundsChanged();

 private:
  std::string name_;
  TBounds bounds_;
  int tab_order_ = -1;
};
