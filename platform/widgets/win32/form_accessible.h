// What assistive tools read of the window's client area on Windows: the system's standard object
// (its name, its place, its state), with the window's controls as its children in the order they
// were made: those with a window of their own as the system gives them, the image as our own.
#pragma once

#include <vector>

#include "platform/widgets/win32/com_ptr.h"
#include "platform/widgets/win32/control.h"

class TControl;
class TFormAccessibleObject;

class TFormAccessible {
 public:
  // `window` is the window's handle, which it holds once the window is made.
  TFormAccessible(const TWindowHandle& window, const std::vector<TControl*>& controls);
  // The object stays as long as a tool holds it, cut off from the window.
  ~TFormAccessible();
  TFormAccessible(const TFormAccessible&) = delete;
  TFormAccessible& operator=(const TFormAccessible&) = delete;

  // The reply to WM_GETOBJECT: the window's own object for its client area; 0 leaves the others
  // to the system.
  long long Answer(unsigned long long wparam, long long lparam);

 private:
  const TWindowHandle& window_;
  const std::vector<TControl*>& controls_;
  TComPtr<TFormAccessibleObject> object_;
};

// The child identifier by which the window's object lists `control`, one of its `controls`.
long AccessibleChildId(const std::vector<TControl*>& controls, const TControl& control);
