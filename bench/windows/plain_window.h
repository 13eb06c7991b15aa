// The baseline of start-up: a plain window of the system's making with the four controls of
// chart's window, of the same classes, at the same places, with the same texts and font: two
// push buttons, the multi-line edit box, and the image's place, which no window covers and
// nothing paints before the first chart. The same icon and window styles as chart's window, and
// the focus on the first button, the default one.
#pragma once

#include <windows.h>

class PlainWindow {
 public:
  PlainWindow();
  ~PlainWindow();
  PlainWindow(const PlainWindow&) = delete;
  PlainWindow& operator=(const PlainWindow&) = delete;

  // Shows the window and paints it and its controls.
  void Show();
  HWND Handle() const { return window_; }

 private:
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  HWND first_ = nullptr;
};

// Paints whatever of the window and its controls waits to be painted, and handles every message
// waiting, until none is left.
void PaintPending(HWND window);
