// The program icon "MAINICON" at the system's large and small icon sizes, as a window shows it in
// the taskbar and its title bar; the system's generic application icon when the executable has
// none. Loaded once, shared, never freed.
#pragma once

struct TProgramIcons {
  void* large = nullptr;
  void* small = nullptr;
};

const TProgramIcons& ProgramIcons();
