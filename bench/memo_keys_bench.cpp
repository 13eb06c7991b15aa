// The text box once the bar chart command has listed a long value file in it: each key a person
// presses, from the key to the box painted again, and closing the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <memory>

#include "bench/painted.h"
#include "bench/work_dir.h"
#include "mainwindow/form1.h"
#include "platform/widgets/form_reader.h"

namespace {

std::unique_ptr<TForm1> WindowWithList(long values) {
  EnterFolderWithValues(values);
  auto form = std::make_unique<TForm1>();
  ReadFormDescription(*form, TForm1::Class());
  form->show();
  PaintWatch watch(*form->Memo1->viewport());
  watch.Wait();
  form->Nakresli_graf->click();
  watch.Wait();
  form->Memo1->setFocus();
  watch.Wait();
  return form;
}

void BM_TextBoxKeys(benchmark::State& state) {
  const Platform platform;
  const auto form = WindowWithList(state.range(0));
  TMemo& memo = *form->Memo1;
  struct Step {
    const char* counter;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool repaints;
  };
  // Each round leaves the text as it found it.
  const Step steps[] = {
      {"type_ms", Qt::Key_A, Qt::NoModifier, true},
      {"backspace_ms", Qt::Key_Backspace, Qt::NoModifier, true},
      {"caret_right_ms", Qt::Key_Right, Qt::NoModifier, true},
      {"shift_down_ms", Qt::Key_Down, Qt::ShiftModifier, true},
      {"ctrl_end_ms", Qt::Key_End, Qt::ControlModifier, true},
      {"page_up_ms", Qt::Key_PageUp, Qt::NoModifier, true},
      {"ctrl_home_ms", Qt::Key_Home, Qt::ControlModifier, true},
      {"ctrl_a_ms", Qt::Key_A, Qt::ControlModifier, true},
      {"ctrl_c_ms", Qt::Key_C, Qt::ControlModifier, false},
      {"caret_left_ms", Qt::Key_Left, Qt::NoModifier, true},
  };
  std::vector<double> ms(std::size(steps));
  PaintWatch watch(*memo.viewport());
  for (auto _ : state) {
    QElapsedTimer round;
    round.start();
    for (size_t i = 0; i < std::size(steps); ++i) {
      QElapsedTimer t;
      t.start();
      QTest::keyClick(&memo, steps[i].key, steps[i].modifiers);
      if (steps[i].repaints) watch.Wait();
      ms[i] += static_cast<double>(t.nsecsElapsed()) / 1e6;
    }
    state.SetIterationTime(static_cast<double>(round.nsecsElapsed()) / 1e9);
  }
  for (size_t i = 0; i < std::size(steps); ++i)
    state.counters[steps[i].counter] = ms[i] / static_cast<double>(state.iterations());
  state.counters["lines"] = static_cast<double>(memo.LineCount());
}
BENCHMARK(BM_TextBoxKeys)->Arg(10'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Closing: the window goes and everything it owns is freed.
void BM_CloseWithLongList(benchmark::State& state) {
  const Platform platform;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = WindowWithList(state.range(0));
    state.ResumeTiming();
    form->close();
    form.reset();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_CloseWithLongList)->Arg(10'000'000)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
