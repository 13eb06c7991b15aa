// Start-up to the first painted frame: the program's own start-up (window system, the window
// built from its description, shown) against plain Qt with the same four widgets at the same
// places, and against a bare Qt window of the same geometry (which draws no text, so loads no
// fonts).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "bench/painted.h"
#include "mainwindow/form1.h"
#include "platform/widgets/application.h"
#include "platform/widgets/qt/form.h"

namespace {

void ShowUntilPainted(QWidget& window) {
  PaintWatch watch(window);
  window.show();
  watch.Wait();
}

void BM_StartupChart(benchmark::State& state) {
  for (auto _ : state) {
    TApplication application;
    application.Initialize();
    TForm1* form = nullptr;
    application.CreateForm(form);
    ShowUntilPainted(form->Window());
  }
}
BENCHMARK(BM_StartupChart)->Unit(benchmark::kMillisecond);

// The honest baseline: the same widgets with the same texts, so the same fonts are loaded. Like
// the bare window it has no icon unless `with_icon`: then it gives Qt the program's six-image icon
// group as the program does, so the difference left is our widget layer alone.
void StartPlainQtWidgets(bool with_icon) {
  int argc = 1;
  char name[] = "plain";
  char* argv[] = {name, nullptr};
  QApplication platform(argc, argv);
  if (with_icon) {
    QImageReader reader(QStringLiteral(":/ICON/MAINICON"), "ico");
    QIcon icon;
    for (int i = 0; i < reader.imageCount(); ++i) {
      reader.jumpToImage(i);
      icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);
  }
  QWidget window;
  window.setWindowTitle(QStringLiteral("Form1"));
  window.setGeometry(305, 133, 841, 441);
  QPushButton chart(QStringLiteral("Nakresli_graf"), &window);
  chart.setGeometry(16, 8, 152, 25);
  QPlainTextEdit memo(QStringLiteral("Memo1"), &window);
  memo.setGeometry(16, 40, 176, 392);
  QWidget image(&window);
  image.setGeometry(209, 39, 615, 393);
  QPushButton statistics(QStringLiteral("Button1"), &window);
  statistics.setGeometry(214, 9, 117, 24);
  ShowUntilPainted(window);
}

void BM_StartupPlainQtWidgets(benchmark::State& state) {
  for (auto _ : state) StartPlainQtWidgets(false);
}
BENCHMARK(BM_StartupPlainQtWidgets)->Unit(benchmark::kMillisecond);

void BM_StartupPlainQtWidgetsWithIcon(benchmark::State& state) {
  for (auto _ : state) StartPlainQtWidgets(true);
}
BENCHMARK(BM_StartupPlainQtWidgetsWithIcon)->Unit(benchmark::kMillisecond);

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
