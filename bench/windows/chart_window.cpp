/*
 * Builds the window and clicks its button through SendMessageW, which returns only after the
 * command has run, leaving just the paints to finish.
 */
#include "bench/windows/chart_window.h"

#include "bench/windows/plain_window.h"
#include "platform/widgets/win32/button.h"

ChartWindow::ChartWindow() {
  application_.Initialize();
  application_.CreateForm(form_);
  form_->Window().Show();
  PaintPending(Handle());
}

void ChartWindow::ClickBarChart() {
  SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
               reinterpret_cast<LPARAM>(WindowOf(*form_->Nakresli_graf).Handle()));
  PaintPending(Handle());
}
