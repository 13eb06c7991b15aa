// Start-up to the first painted window, chart's against the plain window with the same four
// controls (plain_window.h): in this process (the widget layer and the window description alone),
// and as programs of their own (chart.exe and plain_window.exe beside this one), timed from the
// process's creation until it waits for input, which it does once its window has been painted.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "bench/windows/plain_window.h"
#include "bench/windows/timing.h"
#include "mainwindow/form1.h"
#include "platform/widgets/application.h"
#include "platform/widgets/win32/form.h"

namespace {

double StartupChart() {
  const double start = Now();
  TApplication application;
  application.Initialize();
  TForm1* form = nullptr;
  application.CreateForm(form);
  form->Window().Show();
  PaintPending(static_cast<HWND>(form->Window().Handle()));
  return MillisecondsSince(start);
}

double StartupPlainWindow() {
  const double start = Now();
  PlainWindow window;
  window.Show();
  return MillisecondsSince(start);
}

std::wstring BesideThisProgram(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, n);
  return folder.substr(0, folder.find_last_of(L'\\') + 1) + name;
}

struct ProcessWindow {
  DWORD process;
  HWND window;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM found) {
  auto* p = reinterpret_cast<ProcessWindow*>(found);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != p->process || !IsWindowVisible(window)) return TRUE;
  p->window = window;
  return FALSE;
}

// Starts the program, waits until it is ready for input, then closes its window as a user does
// and checks that it ended with 0.
double StartProgram(const wchar_t* name) {
  std::wstring command = L"\"" + BesideThisProgram(name) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const double start = Now();
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    throw std::runtime_error("cannot start a program");
  const DWORD ready = WaitForInputIdle(process.hProcess, 60'000);
  const double elapsed = MillisecondsSince(start);
  ProcessWindow found{process.dwProcessId, nullptr};
  EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&found));
  if (found.window != nullptr) PostMessageW(found.window, WM_CLOSE, 0, 0);
  DWORD code = 1;
  const bool ended = WaitForSingleObject(process.hProcess, 60'000) == WAIT_OBJECT_0 &&
                     GetExitCodeProcess(process.hProcess, &code);
  if (!ended) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (ready != 0 || found.window == nullptr || !ended || code != 0)
    throw std::runtime_error("a started program did not come up or did not end with 0");
  return elapsed;
}

const Registration registration([] {
  RegisterBenchmark("StartupChart", 15, StartupChart);
  RegisterBenchmark("StartupPlainWindow", 15, StartupPlainWindow);
  RegisterPair("StartupChart", "StartupPlainWindow", true);
  RegisterBenchmark("ProcessStartupChart", 11, [] { return StartProgram(L"chart.exe"); });
  RegisterBenchmark("ProcessStartupPlainWindow", 11,
                    [] { return StartProgram(L"plain_window.exe"); });
  RegisterPair("ProcessStartupChart", "ProcessStartupPlainWindow", true);
});

}  // namespace
