// A control on Windows: the layer's control with what its window asks of it. A control with a
// window of its own keeps that window where its bounds say; one without is drawn by the window it
// sits on.
#pragma once

#include <utility>

#include "platform/widgets/control.h"

class TAccessibleObject;

// The system's window handle, kept opaque above the layer.
using TWindowHandle = void*;

// What a window asks of each control on it.
class TNativeControl {
 public:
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
  ~TNativeControl() = default;
};

// Moves `window`, if there is one, to `bounds` (at 96 dots per inch) in its parent's client area,
// at the parent's scale.
void MoveToBounds(TWindowHandle window, const TBounds& bounds);
// As MoveToBounds once the parent is shown; until then the parent places it as it is shown.
void MoveWhenShown(TWindowHandle window, const TBounds& bounds);

// `Control`, the layer's class, on Windows.
template <class Control>
class TWindowControl : public Control, public TNativeControl {
 public:
  template <class... ControlArguments>
  explicit TWindowControl(ControlArguments&&... arguments)
      : Control(std::forward<ControlArguments>(arguments)...) {}

 protected:
  void BoundsChanged() override { MoveWhenShown(Handle(), this->Bounds()); }
};

// What the window asks of one of its controls.
TNativeControl& NativeOf(TControl& control);
const TNativeControl& NativeOf(const TControl& control);
