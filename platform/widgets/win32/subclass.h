// The keys a child control of a window takes from the dialog manager, and the ones it leaves.
#pragma once

#include "platform/widgets/win32/control.h"

// Tab and Escape go to the window (Tab moves the focus, Escape does nothing). A button
// (`button`) takes Enter, and runs its click when Enter is released, and the arrows, which walk
// the tab order round.
void TakeKeys(TWindowHandle control, bool button);
