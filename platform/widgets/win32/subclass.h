// The keys a child control of a window takes from the dialog manager, and the ones it leaves.
#pragma once

#include "platform/widgets/win32/control.h"

// Tab and Escape go to the window (Tab moves the focus, Escape does nothing); Enter comes to the
// control itself when `own_enter`, which then runs a button's click when Enter is released.
void TakeKeys(TWindowHandle control, bool own_enter);
