/*
 * Applies the properties that controls share and raises an exception for names it does not know. A
 * new name or bound is stored before the virtual NameChanged or BoundsChanged runs, so an override
 * sees the new value.
 */
#include "platform/widgets/control.h"

#include "errors/exceptions.h"
#include "platform/widgets/property_value.h"

void TControl::SetName(std::string name) {
  name_ = std::move(name);
  NameChanged();
}

int32_t TControl::IntegerOf(const StreamProperty& property) {
  return IntegerValue(property);
}

const std::string& TControl::TextOf(const StreamProperty& property) {
  return TextValue(property);
}

bool TControl::SetCommonProperty(const StreamProperty& p) {
  if (SameName(p.name, "TabOrder")) {
    tab_order_ = IntegerOf(p);
    return true;
  }
  if (SameName(p.name, "Left"))
    bounds_.left = IntegerOf(p);
  else if (SameName(p.name, "Top"))
    bounds_.top = IntegerOf(p);
  else if (SameName(p.name, "Width"))
    bounds_.width = IntegerOf(p);
  else if (SameName(p.name, "Height"))
    bounds_.height = IntegerOf(p);
  else
    return false;
  // Runs once per bound, so an override can see a new Left beside a Width not yet set.
  BoundsChanged();
  return true;
}

void TControl::UnknownProperty(const std::string& property) const {
  throw Exception("Unknown property: " + property + " of " + name_);
}

void TControl::SetProperty(const StreamProperty& property) {
  if (!SetCommonProperty(property)) UnknownProperty(property.name);
}

// The base control has no events, so an override handles its own names first.
void TControl::SetEvent(const std::string& name, TNotifyEvent) {
  UnknownProperty(name);
}
