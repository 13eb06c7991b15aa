#include "platform/widgets/win32/control.h"

#include <windows.h>

#include "errors/exceptions.h"
#include "platform/widgets/property_value.h"

int32_t TControl::IntegerOf(const StreamProperty& property) {
  return IntegerValue(property);
}

const std::string& TControl::TextOf(const StreamProperty& property) {
  return TextValue(property);
}

bool TControl::SetCommonProperty(const StreamProperty& p) {
  if (SameName(p.name, "Left"))
    bounds_.left = IntegerOf(p);
  else if (SameName(p.name, "Top"))
    bounds_.top = IntegerOf(p);
  else if (SameName(p.name, "Width"))
    bounds_.width = IntegerOf(p);
  else if (SameName(p.name, "Height"))
    bounds_.height = IntegerOf(p);
  else if (SameName(p.name, "TabOrder"))
    tab_order_ = IntegerOf(p);
  else
    return false;
  BoundsChanged();
  return true;
}

void TControl::BoundsChanged() {
  if (Handle() == nullptr) return;
  MoveWindow(static_cast<HWND>(Handle()), bounds_.left, bounds_.top, bounds_.width, bounds_.height,
             TRUE);
}

void TControl::UnknownProperty(const std::string& property) const {
  throw Exception("Unknown property: " + property + " of " + name_);
}

void TControl::SetProperty(const StreamProperty& property) {
  if (!SetCommonProperty(property)) UnknownProperty(property.name);
}

void TControl::SetEvent(const std::string& name, TNotifyEvent) {
  UnknownProperty(name);
}

void TControl::Paint(void*, const TBounds&) {}

void TControl::Notified(unsigned) {}
