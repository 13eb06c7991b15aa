// The rows a long line of the Windows text box wraps into, as the keys walk them, after edits of
// the line: the same rows as a box shows that holds the edited line from the start.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/application.h"
#include "tests/windows/memo_box_keys.h"

namespace {

HWND Handle(TMemo& memo) {
  return static_cast<HWND>(WindowOf(memo).Handle());
}

// The columns the rows of the first line start at, as Home finds them going down row by row.
std::vector<size_t> RowStartsSeen(TMemo& memo) {
  const HWND box = Handle(memo);
  const TMemoPlaces& text = WindowOf(memo).Text();
  Press(box, VK_HOME, 0, kControl);
  std::vector<size_t> starts;
  for (;;) {
    Press(box, VK_HOME);
    starts.push_back(text.Caret().column);
    const TTextPlace before = text.Caret();
    Press(box, VK_DOWN);
    if (text.Caret() == before || text.Caret().line != 0) break;
  }
  return starts;
}

// Words of one to seven letters, `length` characters in all.
std::string Words(size_t length) {
  std::string line;
  for (size_t i = 0; line.size() < length; ++i)
    line += std::string(1 + i % 7, static_cast<char>('a' + i % 26)) + ' ';
  return line;
}

struct TRowsCase {
  const char* name;
  std::function<void(HWND)> edit;
};

// The caret at the start of row `row` of the first line.
void ToRow(HWND box, int row) {
  Press(box, VK_HOME, 0, kControl);
  PressTimes(box, row, VK_DOWN);
  Press(box, VK_HOME);
}

class MemoRows : public testing::Test {
 protected:
  void SetUp() override { application_.Initialize(); }

  TApplication application_;
};

TEST_F(MemoRows, AnEditedLongLineHasTheRowsOfTheLineItBecame) {
  const TRowsCase cases[] = {
      {"a character typed at the end",
       [](HWND box) {
         Press(box, VK_END, 0, kControl);
         Press(box, VK_LEFT);
         Press(box, 'X', L'x');
       }},
      {"characters taken back at the end",
       [](HWND box) {
         Press(box, VK_END, 0, kControl);
         Press(box, VK_LEFT);
         PressTimes(box, 5, VK_BACK);
       }},
      // The word after it may fit on the row above: a row earlier than the changed one changes.
      {"the first word of a row deleted, on one row after another",
       [](HWND box) {
         for (int row = 9; row >= 2; --row) {
           ToRow(box, row);
           Press(box, VK_RIGHT, 0, kControl | kShift);
           Press(box, VK_DELETE);
         }
       }},
      {"the space before a row joining two words",
       [](HWND box) {
         ToRow(box, 4);
         Press(box, VK_BACK);
       }},
      {"a long word typed into a row",
       [](HWND box) {
         ToRow(box, 3);
         PressTimes(box, 2, VK_RIGHT);
         TypeText(box, L"zzzzzzzzzzzzzzzzzzzzzzzz");
       }},
      {"a word typed at the start",
       [](HWND box) {
         Press(box, VK_HOME, 0, kControl);
         TypeText(box, L"zz ");
       }},
      // The first line ends in the row; what it wrapped into before is the second's.
      {"a line break typed in a row",
       [](HWND box) {
         ToRow(box, 6);
         PressTimes(box, 3, VK_RIGHT);
         Press(box, VK_RETURN, L'\r');
       }},
      {"a deletion undone",
       [](HWND box) {
         ToRow(box, 5);
         Press(box, VK_DOWN, 0, kShift);
         Press(box, VK_DELETE);
         Press(box, 'Z', 0, kControl);
       }},
  };
  for (const TRowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto form = std::make_unique<TBoxForm>();
    const StreamComponent description{
        "TBoxForm", "BoxForm", {}, {Box("First", 0), Box("Second", 320)}};
    ApplyFormDescription(*form, kClass, EncodeComponentStream(description));
    form->Window().Show();
    form->First->Lines().Append(Words(1200));
    SetFocus(Handle(*form->First));
    // Walked once, so that the edit finds the line's rows measured.
    ASSERT_GT(RowStartsSeen(*form->First).size(), 12u);
    c.edit(Handle(*form->First));
    const std::wstring edited = WindowOf(*form->First).Text().LinePart(0, 0, SIZE_MAX);
    form->Second->Lines().Append(std::string(edited.begin(), edited.end()));
    const std::vector<size_t> rows = RowStartsSeen(*form->First);
    SetFocus(Handle(*form->Second));
    EXPECT_EQ(rows, RowStartsSeen(*form->Second));
  }
}

}  // namespace
