// The text box's pointer on every system: presses with their click counts, drags by characters,
// words and lines, a press on the selection that drags it or clicks, when the view scrolls by
// itself, and the drops, with the words a fake of the system's answer gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/memo/document.h"
#include "platform/widgets/memo/pointer_selection.h"

namespace {

// Offsets: alpha 0-5, beta 6-10, gamma 11-16, its break 16; second 17-23, line 24-28, its break
// 28; third 29-34, the end.
constexpr std::u16string_view kText = u"alpha beta gamma\nsecond line\nthird";

// A word is a run of spaces or of other characters within a line.
class TSpaceWords final : public TMemoWords {
 public:
  explicit TSpaceWords(const TMemoDocument& document) : document_(document) {}
  std::pair<std::ptrdiff_t, std::ptrdiff_t> WordAt(std::ptrdiff_t pos) const override {
    const TTextStore& store = document_.Store();
    const std::ptrdiff_t line = store.LineOf(pos);
    const std::ptrdiff_t start = store.LineStart(line), end = start + store.LineLength(line);
    if (start == end) return {pos, pos};
    const std::ptrdiff_t at = pos < end ? pos : end - 1;
    const bool space = store.At(at) == u' ';
    std::ptrdiff_t from = at, to = at + 1;
    while (from > start && (store.At(from - 1) == u' ') == space) --from;
    while (to < end && (store.At(to) == u' ') == space) ++to;
    return {from, to};
  }

 private:
  const TMemoDocument& document_;
};

struct Box {
  TMemoDocument document;
  TSpaceWords words{document};
  TMemoPointer pointer{document, words};
  Box() { document.SetText(kText); }
  std::pair<std::ptrdiff_t, std::ptrdiff_t> Selection() const {
    return {document.Anchor(), document.Caret()};
  }
};

// A step of the pointer: a press (with its click count, Shift, the character under it), a move
// with the button held (far enough for a drag or not), a release.
struct Step {
  enum { Press, Move, Release } what;
  std::ptrdiff_t pos;
  int clicks = 1;
  bool shift = false;
  bool beyond = true;
};
Step P(std::ptrdiff_t pos, int clicks = 1, bool shift = false) {
  return {Step::Press, pos, clicks, shift};
}
Step M(std::ptrdiff_t pos, bool beyond = true) {
  return {Step::Move, pos, 1, false, beyond};
}
Step R(std::ptrdiff_t pos) {
  return {Step::Release, pos};
}

struct PointerCase {
  const char* what;
  std::pair<std::ptrdiff_t, std::ptrdiff_t> before;  // anchor, caret
  std::vector<Step> steps;
  std::pair<std::ptrdiff_t, std::ptrdiff_t> after;
  std::string answers;  // what each move and release gave: d a drag started, s a selection ended
};

TEST(MemoPointer, PressesMovesAndReleases) {
  const std::vector<PointerCase> cases = {
      {"a press places the caret", {0, 0}, {P(7), R(7)}, {7, 7}, "s"},
      {"Shift extends from the anchor", {2, 2}, {P(8, 1, true), R(8)}, {2, 8}, "s"},
      {"a drag selects by characters", {0, 0}, {P(2), M(12), R(12)}, {2, 12}, "s"},
      {"and back across lines", {0, 0}, {P(20), M(3)}, {20, 3}, ""},
      {"a double click selects the word", {0, 0}, {P(7, 2)}, {6, 10}, ""},
      {"a triple click the line with its break", {0, 0}, {P(20, 3)}, {17, 29}, ""},
      {"the last line has none", {0, 0}, {P(31, 3)}, {29, 34}, ""},
      // Words: the pointer within a word goes to its nearer edge, the start when halfway.
      {"by words on, nearer the start", {0, 0}, {P(7, 2), M(13)}, {6, 11}, ""},
      {"by words on, nearer the end", {0, 0}, {P(7, 2), M(15)}, {6, 16}, ""},
      {"by words on, halfway", {0, 0}, {P(0, 2), M(8)}, {0, 6}, ""},
      {"by words back, nearer the start", {0, 0}, {P(13, 2), M(2)}, {16, 0}, ""},
      {"by words back, nearer the end", {0, 0}, {P(13, 2), M(4)}, {16, 5}, ""},
      {"within the first word it stays whole", {0, 0}, {P(13, 2), M(12)}, {11, 16}, ""},
      {"by words down a line", {0, 0}, {P(7, 2), M(22), R(22)}, {6, 23}, "s"},
      // Lines are taken whole, the first kept.
      {"by lines down", {0, 0}, {P(2, 3), M(20)}, {0, 29}, ""},
      {"by lines up", {0, 0}, {P(31, 3), M(20)}, {34, 17}, ""},
      {"by lines back onto the first", {0, 0}, {P(20, 3), M(30), M(18)}, {17, 29}, ""},
      // A press on the selection: a click unless the pointer goes beyond enough.
      {"a click on the selection places the caret", {6, 10}, {P(8), R(9)}, {9, 9}, ""},
      {"a drag of it starts once beyond enough", {6, 10}, {P(8), M(9, false), M(20)}, {6, 10}, "d"},
      {"after the drag a move selects nothing", {6, 10}, {P(8), M(20), M(30), R(30)}, {6, 10}, "d"},
      {"at the selection's end is off it", {6, 10}, {P(10), M(12), R(12)}, {10, 12}, "s"},
      {"before its start too", {6, 10}, {P(5), M(3)}, {5, 3}, ""},
      {"backwards selected it is the same", {10, 6}, {P(6), R(6)}, {6, 6}, ""},
      {"Shift on it extends", {6, 10}, {P(8, 1, true)}, {6, 8}, ""},
      {"a double click on it selects the word", {0, 16}, {P(7, 2), M(9), R(9)}, {6, 10}, "s"},
      {"a move with nothing pressed does nothing", {6, 10}, {M(20), R(20)}, {6, 10}, ""},
  };
  for (const PointerCase& c : cases) {
    Box box;
    box.document.Select(c.before.first, c.before.second);
    std::string answers;
    for (const Step& s : c.steps) {
      if (s.what == Step::Press)
        box.pointer.Press(s.pos, s.pos, s.clicks, s.shift);
      else if (s.what == Step::Move && box.pointer.Move(s.pos, s.beyond))
        answers += 'd';
      else if (s.what == Step::Release && box.pointer.Release(s.pos))
        answers += 's';
    }
    EXPECT_EQ(box.Selection(), c.after) << c.what;
    EXPECT_EQ(answers, c.answers) << c.what;
  }
}

TEST(MemoPointer, ScrollsBeyondTheEdgesWhileSelecting) {
  struct Case {
    bool selecting;
    int y;
    bool scrolls;
  };
  for (const Case& c : {Case{true, -1, true}, Case{true, 0, false}, Case{true, 99, false},
                        Case{true, 100, true}, Case{false, -5, false}, Case{false, 150, false}}) {
    Box box;
    if (c.selecting) box.pointer.Press(3, 3, 1, false);
    EXPECT_EQ(box.pointer.SelectionScrolls(c.y, 100), c.scrolls) << c.selecting << " " << c.y;
  }
  // A drag over the box within a margin of 10 of its edges.
  for (const auto& [y, direction] :
       std::vector<std::pair<int, int>>{{-3, -1}, {0, -1}, {9, -1}, {10, 0}, {89, 0}, {90, 1}}) {
    EXPECT_EQ(TMemoPointer::DragScrollDirection(y, 100, 10), direction) << y;
  }
}

TEST(MemoPointer, MovesTheSelectionInOneStep) {
  struct Case {
    std::ptrdiff_t at;
    std::u16string_view after;
  };
  // "beta" (6-10) selected.
  for (const Case& c : {Case{0, u"betaalpha  gamma\nsecond line\nthird"},
                        Case{16, u"alpha  gammabeta\nsecond line\nthird"},
                        Case{29, u"alpha  gamma\nsecond line\nbetathird"},
                        Case{34, u"alpha  gamma\nsecond line\nthirdbeta"}, Case{6, kText},
                        Case{8, kText}, Case{10, kText}}) {
    Box box;
    box.document.Select(6, 10);
    box.pointer.MoveSelectionTo(c.at);
    EXPECT_EQ(box.document.Store().Text(), c.after) << c.at;
    EXPECT_EQ(box.document.CanUndo(), c.after != kText) << c.at;
    box.document.Undo();
    EXPECT_EQ(box.document.Store().Text(), kText) << c.at;
  }
}

TEST(MemoPointer, DragsOutAndDrops) {
  enum What { MoveHere, OntoItself, CopyHere, Elsewhere, ElsewhereChanged, Cancelled, Foreign };
  struct Case {
    What what;
    std::u16string_view after;
  };
  for (const Case& c : {
           Case{MoveHere, u"alpha  gamma\nsecond betaline\nthird"},
           // Dropped onto itself it stays, and so it does once the drag has ended.
           Case{OntoItself, kText},
           Case{CopyHere, u"alpha beta gamma\nsecond betaline\nthird"},
           Case{Elsewhere, u"alpha  gamma\nsecond line\nthird"},
           // Typed into meanwhile: the text stays, as the place it came from is unknown now.
           Case{ElsewhereChanged, u"xalpha beta gamma\nsecond line\nthird"},
           Case{Cancelled, kText},
           Case{Foreign, u"alpha beta gamma\nsecond (in)line\nthird"},
       }) {
    Box box;
    box.document.Select(6, 10);
    box.pointer.Press(8, 8, 1, false);
    ASSERT_TRUE(box.pointer.Move(20, true));
    const TTextPiece piece = box.pointer.StartDrag();
    EXPECT_EQ(piece.Join(), u"beta");
    bool moved = true;
    if (c.what == MoveHere) box.pointer.Drop(24, u"beta", true, false);
    if (c.what == OntoItself) box.pointer.Drop(9, u"beta", true, false);
    if (c.what == CopyHere) box.pointer.Drop(24, u"beta", true, true), moved = false;
    if (c.what == ElsewhereChanged) box.document.Edit(0, 0, u"x", TEditKind::Typing);
    if (c.what == Cancelled) moved = false;
    if (c.what == Foreign) box.pointer.Drop(24, u"(in)", false, false), moved = false;
    box.pointer.DragEnded(moved);
    EXPECT_EQ(box.document.Store().Text(), c.after) << c.what;
  }
}

}  // namespace
