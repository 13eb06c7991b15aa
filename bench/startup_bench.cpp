// Start-up to the first painted frame: the program's own start-up (window system, the window
// built from its description, shown) against a bare Qt window of the same geometry.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include "mainwindow/form1.h"
#include "platform/widgets/application.h"

namespace {

class FirstPaint : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

void ShowUntilPainted(QWidget& window) {
  FirstPaint probe;
  window.installEventFilter(&probe);
  window.show();
  QElapsedTimer limit;
  limit.start();
  while (!probe.painted && limit.elapsed() < 5000) QCoreApplication::processEvents();
  window.removeEventFilter(&probe);
}

void BM_StartupChart(benchmark::State& state) {
  for (auto _ : state) {
    TApplication application;
    application.Initialize();
    TForm1* form = nullptr;
    application.CreateForm(form);
    ShowUntilPainted(*form);
  }
}
BENCHMARK(BM_StartupChart)->Unit(benchmark::kMillisecond);

void BM_StartupBareQtWindow(benchmark::State& state) {
  for (auto _ : state) {
    int argc = 1;
    char name[] = "bare";
    char* argv[] = {name, nullptr};
    QApplication platform(argc, argv);
    QWidget window;
    window.setGeometry(305, 133, 841, 441);
    ShowUntilPainted(window);
  }
}
BENCHMARK(BM_StartupBareQtWindow)->Unit(benchmark::kMillisecond);

}  // namespace
