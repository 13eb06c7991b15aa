// The bar chart command until the window has been painted, with the memory its value list takes
// (compare with BM_StatisticsCommand on the same file); and Qt's own text box given the same final
// text in one setPlainText, the floor of the text box the program had before.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

#include <memory>
#include <string>

#include "bench/memory.h"
#include "bench/painted.h"
#include "bench/read_values.h"
#include "bench/work_dir.h"
#include "mainwindow/form1.h"
#include "platform/widgets/form_reader.h"
#include "platform/widgets/qt/button.h"
#include "platform/widgets/qt/form.h"
#include "platform/widgets/qt/memo/memo.h"

namespace {

// The text the value list holds after one run over the file.
QString FinalText() {
  const std::string text = ListedText("subor.txt");
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Counters: the list's text in KiB, the pages the first run touches for the first time, and the
// resident memory the first and a second run add (the first also makes the surface, 615 x 393
// pixels of 4 bytes, 944 KiB).
void BM_BarChartCommand(benchmark::State& state) {
  const Platform platform;
  EnterFolderWithValues(state.range(0));
  const double text_KiB = static_cast<double>(FinalText().size()) / 1024;
  double first_KiB = 0, second_KiB = 0, faults = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<TForm1>();
    ReadFormDescription(*form, TForm1::Class());
    form->Window().show();
    auto watch = std::make_unique<PaintWatch>(*WidgetOf(*form->Memo1).viewport());
    watch->Wait();
    // What the last run freed is not the next one's to reuse: a user clicks in a fresh process.
    GiveMemoryBack();
    const long before = ResidentKiB();
    const long faults_before = MinorFaults();
    state.ResumeTiming();
    WidgetOf(*form->Nakresli_graf).click();
    watch->Wait();
    state.PauseTiming();
    faults += static_cast<double>(MinorFaults() - faults_before);
    const long after_first = ResidentKiB();
    WidgetOf(*form->Nakresli_graf).click();
    watch->Wait();
    first_KiB += static_cast<double>(after_first - before);
    second_KiB += static_cast<double>(ResidentKiB() - after_first);
    watch.reset();
    form.reset();
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["text_KiB"] = text_KiB;
  state.counters["first_run_page_faults"] = faults / runs;
  state.counters["rss_growth_KiB"] = first_KiB / runs;
  state.counters["second_run_rss_growth_KiB"] = second_KiB / runs;
  state.counters["rss_growth_per_text"] = first_KiB / runs / text_KiB;
  // The first run also makes the chart's surface; the second adds the list alone.
  state.counters["second_run_rss_growth_per_text"] = second_KiB / runs / text_KiB;
}
BENCHMARK(BM_BarChartCommand)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_TextBoxFloor(benchmark::State& state) {
  const Platform platform;
  EnterFolderWithValues(state.range(0));
  const QString text = FinalText();
  for (auto _ : state) {
    state.PauseTiming();
    QWidget window;
    window.setGeometry(305, 133, 841, 441);
    QPlainTextEdit box(&window);
    box.setGeometry(16, 40, 176, 392);
    box.setPlainText("Memo1");
    window.show();
    PaintWatch watch(*box.viewport());
    watch.Wait();
    state.ResumeTiming();
    box.setPlainText(text);
    watch.Wait();
  }
}
BENCHMARK(BM_TextBoxFloor)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
