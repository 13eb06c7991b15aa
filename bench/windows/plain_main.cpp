// plain_window.exe: the baseline window as a program of its own, started as chart.exe is by the
// start-up benchmark; closing the window ends it with 0.
#include "bench/windows/plain_window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  PlainWindow window;
  window.Show();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window.Handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
