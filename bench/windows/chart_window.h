// chart's window as the program makes it (the application object, the window built from its
// description), shown and painted, for the benchmarks that time what happens in it.
#pragma once

#include <windows.h>

#include "mainwindow/form1.h"
#include "platform/widgets/application.h"
#include "platform/widgets/win32/form.h"

class ChartWindow {
 public:
  ChartWindow();
  ChartWindow(const ChartWindow&) = delete;
  ChartWindow& operator=(const ChartWindow&) = delete;

  TForm1& Form() const { return *form_; }
  HWND Handle() const { return static_cast<HWND>(form_->Window().Handle()); }
  // A click on Nakresli_graf as the system sends it (WM_COMMAND with BN_CLICKED); returns once
  // the command has ended and every paint it left is done.
  void ClickBarChart();

 private:
  TApplication application_;
  TForm1* form_ = nullptr;
};
