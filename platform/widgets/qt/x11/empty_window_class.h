// On X11 the window manager and the taskbar name a program's windows by WM_CLASS. Qt leaves it
// unset when its two parts would be empty, so a program with an empty title sets them itself.
#pragma once

class QApplication;

// From now on every window made on the xcb platform gets WM_CLASS "", "". Elsewhere it does
// nothing.
void KeepWindowClassEmpty(QApplication& platform);
