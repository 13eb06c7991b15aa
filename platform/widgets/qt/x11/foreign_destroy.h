// A window destroyed by another X client (a task manager, `xdotool windowclose`) is gone for good,
// though the toolkit still takes it for shown.
#pragma once

class QWidget;

// From now on, when another client destroys the native window of `window`, the window is closed
// as if the user had closed it. Elsewhere than on X11 it does nothing.
void CloseWhenDestroyedElsewhere(QWidget& window);
