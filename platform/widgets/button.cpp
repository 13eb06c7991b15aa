/*
 * Binds OnClick here and leaves other event names to TControl.
 */
#include "platform/widgets/button.h"

void TButton::SetEvent(const std::string& name, TNotifyEvent handler) {
  if (SameName(name, "OnClick"))
    OnClick = handler;
  else
    TControl::SetEvent(name, handler);
}
