/*
 * Applies stored properties to a control's widget. Derived classes such as the button handle their
 * own names first and pass the rest to SetProperty, which tries the common ones and raises an
 * Exception for what remains.
 */
#include "platform/widgets/control.h"

#include <QString>
#include <QWidget>

#include "errors/exceptions.h"
#include "platform/widgets/property_value.h"

void TControl::SetName(std::string name) {
  name_ = std::move(name);
  widget_.setObjectName(QString::fromStdString(name_));
}

int32_t TControl::IntegerOf(const StreamProperty& property) {
  return IntegerValue(property);
}

const std::string& TControl::TextOf(const StreamProperty& property) {
  return TextValue(property);
}

bool TControl::SetCommonProperty(const StreamProperty& p) {
  // Read afresh on each call, so setting one bound keeps the other three and the properties may
  // come in any order.
  const QRect r = widget_.geometry();
  if (SameName(p.name, "Left")) {
    widget_.setGeometry(IntegerOf(p), r.y(), r.width(), r.height());
  } else if (SameName(p.name, "Top")) {
    widget_.setGeometry(r.x(), IntegerOf(p), r.width(), r.height());
  } else if (SameName(p.name, "Width")) {
    widget_.setGeometry(r.x(), r.y(), IntegerOf(p), r.height());
  } else if (SameName(p.name, "Height")) {
    widget_.setGeometry(r.x(), r.y(), r.width(), IntegerOf(p));
  } else if (SameName(p.name, "TabOrder")) {
    // Only stored here; the form's ApplyTabOrder sorts by it later and skips negative values.
    tab_order_ = IntegerOf(p);
  } else {
    return false;
  }
  return true;
}

void TControl::UnknownProperty(const std::string& property) const {
  throw Exception("Unknown property: " + property + " of " + name_);
}

void TControl::SetProperty(const StreamProperty& property) {
  if (!SetCommonProperty(property)) UnknownProperty(property.name);
}

// Rejects every event; a control that has some must override this.
void TControl::SetEvent(const std::string& name, TNotifyEvent) {
  UnknownProperty(name);
}
