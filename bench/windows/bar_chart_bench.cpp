// The bar chart command until the window has been painted (compare with the statistics command on
// the same file), and the memory its value list takes against the list's text.
#include <windows.h>

#include <string>

#include "bench/windows/plain_window.h"
#include "bench/windows/timing.h"
#include "bench/windows/working_set.h"
#include "bench/work_dir.h"
#include "mainwindow/form1.h"
#include "platform/widgets/application.h"
#include "platform/widgets/win32/button.h"
#include "platform/widgets/win32/form.h"
#include "textfile/text_file.h"

namespace {

// The bytes of the text the value list holds after one run over subor.txt, a line per value.
double TextKiB() {
  double bytes = 6;  // "Memo1" and its line break
  TextFile f;
  int32_t v = 0;
  AssignFile(f, "subor.txt");
  Reset(f);
  while (!Eof(f)) {
    Readln(f, v);
    bytes += static_cast<double>(std::to_string(v).size() + 1);
  }
  CloseFile(f);
  return bytes / 1024;
}

double BarChartCommand(const std::string& name, long count) {
  EnterFolderWithValues(count);
  TApplication application;
  application.Initialize();
  TForm1* form = nullptr;
  application.CreateForm(form);
  form->Window().Show();
  const HWND window = static_cast<HWND>(form->Window().Handle());
  PaintPending(window);
  const long before = WorkingSetKiB();
  const double start = Now();
  // What the system sends the window when the button is clicked.
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
               reinterpret_cast<LPARAM>(WindowOf(*form->Nakresli_graf).Handle()));
  PaintPending(window);
  const double elapsed = MillisecondsSince(start);
  const double text = TextKiB();
  SetCounter(name, "text_KiB", text);
  SetCounter(name, "working_set_growth_KiB", static_cast<double>(WorkingSetKiB() - before));
  SetCounter(name, "working_set_growth_per_text",
             static_cast<double>(WorkingSetKiB() - before) / text);
  return elapsed;
}

const Registration registration([] {
  for (long count : {10'000L, 100'000L, 1'000'000L, 10'000'000L}) {
    const std::string n = "/" + std::to_string(count);
    const std::string name = "BarChartCommand" + n;
    RegisterBenchmark(name, count > 1'000'000 ? 9 : 11,
                      [name, count] { return BarChartCommand(name, count); });
    RegisterPair(name, "StatisticsCommand" + n);
  }
});

}  // namespace
