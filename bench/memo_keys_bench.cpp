// The text box once the bar chart command has listed a long value file in it: each key a person
// presses, from the key to the box painted again, with the heap each edit adds; the same edits of
// the whole text on Qt's box given the same text; a key at the end of one long line; and closing
// the window. The second argument, when 1, switches the accessibility layer on, as an assistive
// tool does.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

#include "bench/memory.h"
#include "bench/painted.h"
#include "bench/work_dir.h"
#include "mainwindow/form1.h"
#include "platform/widgets/form_reader.h"
#include "platform/widgets/qt/button.h"
#include "platform/widgets/qt/form.h"
#include "platform/widgets/qt/memo/memo.h"

namespace {

std::unique_ptr<TForm1> WindowWithList(long values) {
  EnterFolderWithValues(values);
  auto form = std::make_unique<TForm1>();
  ReadFormDescription(*form, TForm1::Class());
  form->Window().show();
  PaintWatch watch(*WidgetOf(*form->Memo1).viewport());
  watch.Wait();
  // Without values the click lists nothing, and the text box has nothing to paint.
  if (values > 0) {
    WidgetOf(*form->Nakresli_graf).click();
    watch.Wait();
  }
  WidgetOf(*form->Memo1).setFocus();
  watch.Wait();
  return form;
}

struct Step {
  const char* counter;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool repaints;
  // Edits count the heap they add.
  const char* added_counter = nullptr;
};

using Steps = std::vector<Step>;

// The lists of steps one after the other.
Steps Joined(std::initializer_list<Steps> parts) {
  Steps all;
  for (const Steps& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Runs `steps` once per round on `box`; each round leaves the text as it found it.
void RunSteps(benchmark::State& state, QAbstractScrollArea& box, const Steps& steps) {
  const size_t count = steps.size();
  QAccessible::setActive(state.range(1) != 0);
  std::vector<double> ms(count), added(count);
  PaintWatch watch(*box.viewport());
  for (auto _ : state) {
    QElapsedTimer round;
    round.start();
    for (size_t i = 0; i < count; ++i) {
      const size_t heap = HeapBytesInUse();
      QElapsedTimer t;
      t.start();
      QTest::keyClick(&box, steps[i].key, steps[i].modifiers);
      if (steps[i].repaints) watch.Wait();
      ms[i] += static_cast<double>(t.nsecsElapsed()) / 1e6;
      added[i] += (static_cast<double>(HeapBytesInUse()) - static_cast<double>(heap)) / 1048576;
    }
    state.SetIterationTime(static_cast<double>(round.nsecsElapsed()) / 1e9);
  }
  const double rounds = static_cast<double>(state.iterations());
  for (size_t i = 0; i < count; ++i) {
    state.counters[steps[i].counter] = ms[i] / rounds;
    if (steps[i].added_counter) state.counters[steps[i].added_counter] = added[i] / rounds;
  }
  QAccessible::setActive(false);
}

// Select all and copy, paste over the whole text, undo and redo that, a key over the whole text
// and its undo.
const Steps kWholeTextEdits = {
    {"ctrl_a_ms", Qt::Key_A, Qt::ControlModifier, true},
    {"ctrl_c_ms", Qt::Key_C, Qt::ControlModifier, false, "ctrl_c_MiB"},
    {"paste_over_all_ms", Qt::Key_V, Qt::ControlModifier, true, "paste_over_all_MiB"},
    {"undo_paste_ms", Qt::Key_Z, Qt::ControlModifier, true, "undo_paste_MiB"},
    {"redo_paste_ms", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, true, "redo_paste_MiB"},
    {"select_all_ms", Qt::Key_A, Qt::ControlModifier, true},
    {"key_over_all_ms", Qt::Key_X, Qt::NoModifier, true, "key_over_all_MiB"},
    {"undo_key_ms", Qt::Key_Z, Qt::ControlModifier, true, "undo_key_MiB"},
};
const Steps kWholeTextSteps =
    Joined({kWholeTextEdits, {{"ctrl_end_ms", Qt::Key_End, Qt::ControlModifier, true}}});

void BM_TextBoxKeys(benchmark::State& state) {
  const Platform platform;
  const auto form = WindowWithList(state.range(0));
  TMemoWidget& memo = WidgetOf(*form->Memo1);
  const Steps steps = Joined({{
                                  {"type_ms", Qt::Key_A, Qt::NoModifier, true, "type_MiB"},
                                  {"backspace_ms", Qt::Key_Backspace, Qt::NoModifier, true},
                                  {"caret_right_ms", Qt::Key_Right, Qt::NoModifier, true},
                                  {"shift_down_ms", Qt::Key_Down, Qt::ShiftModifier, true},
                                  {"ctrl_end_ms", Qt::Key_End, Qt::ControlModifier, true},
                                  {"page_up_ms", Qt::Key_PageUp, Qt::NoModifier, true},
                                  {"ctrl_home_ms", Qt::Key_Home, Qt::ControlModifier, true},
                              },
                              kWholeTextEdits,
                              {
                                  {"ctrl_home_again_ms", Qt::Key_Home, Qt::ControlModifier, true},
                                  {"caret_left_ms", Qt::Key_Left, Qt::NoModifier, true},
                              }});
  RunSteps(state, memo, steps);
  state.counters["lines"] = static_cast<double>(memo.LineCount());
  state.counters["text_MiB"] = static_cast<double>(memo.Length()) / 1048576;
}
BENCHMARK(BM_TextBoxKeys)
    ->Args({10'000'000, 0})
    ->Args({10'000'000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Qt's box, of the text box's size, holding `text`, shown, painted and focused.
std::unique_ptr<QPlainTextEdit> QtBoxWith(const QString& text) {
  auto box = std::make_unique<QPlainTextEdit>();
  box->setGeometry(16, 40, 176, 392);
  box->setPlainText(text);
  box->show();
  PaintWatch watch(*box->viewport());
  watch.Wait();
  box->setFocus();
  watch.Wait();
  return box;
}

// The text the bar chart lists for `values` values, in Qt's box.
std::unique_ptr<QPlainTextEdit> QtBoxWithList(long values) {
  return QtBoxWith(WidgetOf(*WindowWithList(values)->Memo1).Text());
}

// Edits of the whole text on our box and on Qt's, with the same text: Qt's box takes a minute
// to be given ten million lines, so both have a million.
void BM_TextBoxWholeEdits(benchmark::State& state) {
  const Platform platform;
  const auto form = WindowWithList(state.range(0));
  RunSteps(state, WidgetOf(*form->Memo1), kWholeTextSteps);
}
BENCHMARK(BM_TextBoxWholeEdits)
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_QtBoxWholeEdits(benchmark::State& state) {
  const Platform platform;
  const auto box = QtBoxWithList(state.range(0));
  RunSteps(state, *box, kWholeTextSteps);
}
BENCHMARK(BM_QtBoxWholeEdits)
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One line of words, `length` characters long.
QString LongLine(qsizetype length) {
  QString line;
  line.reserve(length);
  while (line.size() < length) line += QStringLiteral("value%1 ").arg(line.size() % 1000);
  line.truncate(length);
  return line;
}

// A key and Backspace at the end of one long line, the caret there; then the same at its start,
// where what follows the change wraps as it did.
const Steps kLongLineSteps = {
    {"type_at_end_ms", Qt::Key_A, Qt::NoModifier, true, "type_at_end_MiB"},
    {"backspace_at_end_ms", Qt::Key_Backspace, Qt::NoModifier, true},
    {"to_start_ms", Qt::Key_Home, Qt::ControlModifier, true},
    {"type_at_start_ms", Qt::Key_A, Qt::NoModifier, true},
    {"backspace_at_start_ms", Qt::Key_Backspace, Qt::NoModifier, true},
    {"to_end_ms", Qt::Key_End, Qt::ControlModifier, true},
};

void BM_TextBoxLongLine(benchmark::State& state) {
  const Platform platform;
  const auto form = WindowWithList(0);
  TMemoWidget& memo = WidgetOf(*form->Memo1);
  memo.Replace(0, memo.Length(), LongLine(state.range(0)));
  PaintWatch watch(*memo.viewport());
  watch.Wait();
  RunSteps(state, memo, kLongLineSteps);
}
BENCHMARK(BM_TextBoxLongLine)
    ->Args({100'000, 0})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Qt's box lays the whole line out again on every key: 100,000 characters is as far as it answers
// in a benchmark's time.
void BM_QtBoxLongLine(benchmark::State& state) {
  const Platform platform;
  const auto box = QtBoxWith(LongLine(state.range(0)));
  box->moveCursor(QTextCursor::End);
  PaintWatch watch(*box->viewport());
  watch.Wait();
  RunSteps(state, *box, kLongLineSteps);
}
BENCHMARK(BM_QtBoxLongLine)
    ->Args({100'000, 0})
    ->Args({100'000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Closing: the window goes and everything it owns is freed.
void BM_CloseWithLongList(benchmark::State& state) {
  const Platform platform;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = WindowWithList(state.range(0));
    state.ResumeTiming();
    form->Window().close();
    form.reset();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_CloseWithLongList)->Arg(10'000'000)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
