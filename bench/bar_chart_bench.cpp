// The bar chart command until the window has been painted, against Qt's own floor: a text box of
// the same size given the same final text in one setPlainText.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <memory>
#include <string>

#include "bench/work_dir.h"
#include "mainwindow/form1.h"
#include "platform/widgets/application.h"
#include "platform/widgets/form_reader.h"
#include "textfile/text_file.h"

namespace {

class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& w) : widget_(w) { w.installEventFilter(this); }
  ~PaintWatch() override { widget_.removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted = true;
    return false;
  }
  void Wait() {
    painted = false;
    QElapsedTimer limit;
    limit.start();
    while (!painted && limit.elapsed() < 60000) QCoreApplication::processEvents();
  }
  bool painted = false;

 private:
  QWidget& widget_;
};

// The window system, for as long as one benchmark runs (the start-up benchmarks make their own).
struct Platform {
  Platform() { app.Initialize(); }
  TApplication app;
};

// The text the value list holds after one run over the file.
QString FinalText() {
  std::string text = "Memo1\n";
  TextFile f;
  int32_t v = 0;
  AssignFile(f, "subor.txt");
  Reset(f);
  while (!Eof(f)) {
    Readln(f, v);
    text += std::to_string(v) + "\n";
  }
  CloseFile(f);
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void BM_BarChartCommand(benchmark::State& state) {
  const Platform platform;
  EnterFolderWithValues(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<TForm1>();
    ReadFormDescription(*form, TForm1::Class());
    form->show();
    PaintWatch watch(*form->Memo1->viewport());
    watch.Wait();
    state.ResumeTiming();
    form->Nakresli_graf->click();
    watch.Wait();
  }
}
BENCHMARK(BM_BarChartCommand)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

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
