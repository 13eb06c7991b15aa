// The session bus the window system's accessibility reaches.
#pragma once

// Without a session bus address the D-Bus library starts a bus of its own, running a program it
// looks up along PATH. The program runs nothing: from here on, where no address was set, there is
// no bus for it, and accessibility is off as when no bus exists. Call it before the window system
// starts.
void StartNoSessionBus();
