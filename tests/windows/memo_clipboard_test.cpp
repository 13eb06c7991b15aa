// The text box and the system clipboard, through the keys: a paste of the box's own copy gives
// exactly the text copied, whatever became of the box's text since; once someone else has put
// text on the clipboard, a paste gives that text; a program reading the clipboard reads the text
// copied, also once the box changed or went away.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/stream/component_stream.h"
#include "platform/widgets/application.h"
#include "platform/widgets/form_reader.h"
#include "platform/widgets/win32/form.h"
#include "platform/widgets/win32/memo/memo.h"
#include "tests/windows/memo_box_keys.h"

namespace {

// Puts `text` on the clipboard opened for `window` (none: another program's way), emptied first
// unless `over` (then what else the clipboard holds and its owner stay).
void PutOnClipboard(HWND window, std::wstring_view text, bool over = false) {
  ASSERT_TRUE(OpenClipboard(window));
  if (!over) EmptyClipboard();
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  ASSERT_NE(memory, nullptr);
  auto* out = static_cast<wchar_t*>(GlobalLock(memory));
  std::memcpy(out, text.data(), text.size() * sizeof(wchar_t));
  out[text.size()] = L'\0';
  GlobalUnlock(memory);
  EXPECT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
  CloseClipboard();
}

// The clipboard's text as a program reads it; none while it has none.
std::optional<std::wstring> ReadClipboard() {
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::wstring> text;
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (const auto* chars =
          data != nullptr ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr) {
    text = chars;
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

class MemoClipboard : public testing::Test {
 protected:
  void SetUp() override {
    application_.Initialize();
    MakeForm();
  }

  void MakeForm() {
    form_ = std::make_unique<TBoxForm>();
    const StreamComponent description{
        "TBoxForm", "BoxForm", {}, {Box("First", 0), Box("Second", 320)}};
    ApplyFormDescription(*form_, kClass, EncodeComponentStream(description));
    form_->Window().Show();
    SetFocus(Handle(*form_->First));
  }

  static HWND Handle(TMemo& memo) { return static_cast<HWND>(WindowOf(memo).Handle()); }
  HWND First() { return Handle(*form_->First); }

  // The box's text, each line break one LF.
  static std::wstring Text(TMemo& memo) {
    const TMemoPlaces& text = WindowOf(memo).Text();
    std::wstring all;
    for (size_t i = 0; i < text.Count(); ++i) {
      if (i > 0) all += L'\n';
      all += text.LinePart(i, 0, SIZE_MAX);
    }
    return all;
  }

  TApplication application_;
  // Made once the application is ready for windows.
  std::unique_ptr<TBoxForm> form_;
};

// The offset of `place` in `text`, where each line break is one LF.
size_t OffsetOf(const std::wstring& text, TTextPlace place) {
  size_t at = 0;
  for (size_t line = 0; line < place.line; ++line) at = text.find(L'\n', at) + 1;
  return at + place.column;
}

// 5,000 lines of ten characters make four chunks of the store: lines 1,000 to 4,000 cross two of
// their edges. A character beyond Latin-1 and one beyond the basic plane make line 2,000's chunk
// one of wide characters.
constexpr int kLines = 5000;
constexpr int kFrom = 1000, kTo = 4000;

void Fill(TMemo& memo) {
  const HWND box = static_cast<HWND>(WindowOf(memo).Handle());
  Press(box, 'A', 0, kControl);
  Press(box, VK_DELETE);
  for (int i = 0; i < kLines; ++i) {
    char line[16];
    std::snprintf(line, sizeof line, "line %05d", i);
    memo.Lines().Append(line);
  }
  Press(box, VK_HOME, 0, kControl);
  PressTimes(box, 2000, VK_DOWN);
  for (const wchar_t c : std::wstring_view(L"\u0100\U0001F600")) Press(box, 'X', c);
  Press(box, VK_HOME, 0, kControl);
  PressTimes(box, kFrom, VK_DOWN);
}

struct TOwnCase {
  const char* name;
  // With the caret at the start of line kFrom: selects what is copied.
  std::function<void(HWND)> select;
  // After the copy: changes the text, then pastes.
  std::function<void(HWND)> edit_and_paste;
  // What the text is then, from the text at the copy and the copied stretch's start and end.
  std::function<std::wstring(const std::wstring&, size_t, size_t)> expected;
};

TEST_F(MemoClipboard, APasteOfTheBoxsOwnCopyGivesTheCopiedText) {
  const auto select_lines = [](HWND box) { PressTimes(box, kTo - kFrom, VK_DOWN, kShift); };
  const auto pasted_twice_at_end = [](const std::wstring& text, size_t from, size_t to) {
    const std::wstring copied = text.substr(from, to - from);
    return text.substr(0, from) + text.substr(to) + copied + copied;
  };
  const TOwnCase cases[] = {
      {"all of it, a character typed into it, then pasted over all",
       [](HWND box) { Press(box, 'A', 0, kControl); },
       [](HWND box) {
         PressTimes(box, 1500, VK_DOWN);
         Press(box, 'X', L'x');
         Press(box, 'A', 0, kControl);
         Press(box, 'V', 0, kControl);
       },
       [](const std::wstring& text, size_t, size_t) { return text; }},
      {"lines across chunk edges, typed over, then pasted after the typed character", select_lines,
       [](HWND box) {
         Press(box, 'X', L'x');
         Press(box, 'V', 0, kControl);
       },
       [](const std::wstring& text, size_t from, size_t) {
         return text.substr(0, from) + L"x" + text.substr(from);
       }},
      {"lines across chunk edges, deleted, then pasted twice at the end", select_lines,
       [](HWND box) {
         Press(box, VK_DELETE);
         Press(box, VK_END, 0, kControl);
         Press(box, 'V', 0, kControl);
         Press(box, 'V', 0, kControl);
       },
       pasted_twice_at_end},
      {"from a line's middle to the next one's, cut, then pasted twice at the end",
       [](HWND box) {
         PressTimes(box, 3, VK_RIGHT);
         Press(box, VK_DOWN, 0, kShift);
       },
       [](HWND box) {
         // Cut copies too, and takes the stretch away.
         Press(box, VK_DELETE, 0, kShift);
         Press(box, VK_END, 0, kControl);
         Press(box, 'V', 0, kControl);
         Press(box, VK_INSERT, 0, kShift);
       },
       pasted_twice_at_end},
  };
  for (const TOwnCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(*form_->First);
    c.select(First());
    const std::wstring text = Text(*form_->First);
    const TMemoPlaces& places = WindowOf(*form_->First).Text();
    const size_t from = OffsetOf(text, places.SelectionStart());
    const size_t to = OffsetOf(text, places.SelectionEnd());
    ASSERT_LT(from, to);
    Press(First(), 'C', 0, kControl);
    c.edit_and_paste(First());
    const std::wstring expected = c.expected(text, from, to);
    const std::wstring pasted = Text(*form_->First);
    EXPECT_EQ(pasted.size(), expected.size());
    EXPECT_TRUE(pasted == expected);
  }
}

struct TReadCase {
  const char* name;
  // After the copy, before a program reads it: changes the box, or ends it.
  std::function<void()> after_copy;
};

TEST_F(MemoClipboard, AProgramReadingTheClipboardReadsTheTextCopied) {
  const TReadCase cases[] = {
      {"read at once", [] {}},
      {"read after the copied text was typed over and the box emptied",
       [this] {
         Press(First(), 'X', L'x');
         Press(First(), 'A', 0, kControl);
         Press(First(), VK_DELETE);
       }},
      {"read after the copy was pasted over all of the box",
       [this] {
         Press(First(), 'A', 0, kControl);
         Press(First(), 'V', 0, kControl);
       }},
      // The text outlives the window that offered it.
      {"read once the box's window is gone", [this] { form_.reset(); }},
  };
  const std::wstring copied = L"one\r\nbeta \u0100\U0001F600 two";
  for (const TReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeForm();
    PutOnClipboard(nullptr, L"(before)");
    TypeText(First(), L"alpha one\rbeta \u0100\U0001F600 two\rgamma");
    Press(First(), VK_HOME, 0, kControl);
    PressTimes(First(), 6, VK_RIGHT);
    Press(First(), VK_DOWN, 0, kShift);
    Press(First(), VK_END, 0, kShift);
    Press(First(), 'C', 0, kControl);
    c.after_copy();
    EXPECT_EQ(ReadClipboard(), copied);
    // Read again, from what the first reading left.
    EXPECT_EQ(ReadClipboard(), copied);
    if (!form_) continue;
    // And the box's own paste still gives the text copied.
    Press(First(), 'A', 0, kControl);
    Press(First(), 'V', 0, kControl);
    EXPECT_EQ(Text(*form_->First), L"one\nbeta \u0100\U0001F600 two");
  }
}

struct TForeignCase {
  const char* name;
  // Puts "theirs" on the clipboard after the first box copied.
  std::function<void(HWND first, HWND second)> put;
};

TEST_F(MemoClipboard, APasteAfterSomeoneElsePutTextOnTheClipboardGivesTheirText) {
  const TForeignCase cases[] = {
      {"another program", [](HWND, HWND) { PutOnClipboard(nullptr, L"their\r\ntext"); }},
      // The box's own window still owns the clipboard, but what it holds is not the box's copy.
      {"a program that opened the clipboard for the box's window",
       [](HWND first, HWND) { PutOnClipboard(first, L"their\r\ntext"); }},
      {"a program that put its text over the box's, the box's window still the owner",
       [](HWND first, HWND) { PutOnClipboard(first, L"their\r\ntext", true); }},
      {"a program that read the box's copy, then put its text over it",
       [](HWND first, HWND) {
         EXPECT_TRUE(ReadClipboard().has_value());
         PutOnClipboard(first, L"their\r\ntext", true);
       }},
      {"the other box, copying",
       [](HWND, HWND other) {
         for (const wchar_t c : std::wstring_view(L"their")) Press(other, 'X', c);
         Press(other, VK_RETURN, L'\r');
         for (const wchar_t c : std::wstring_view(L"text")) Press(other, 'X', c);
         Press(other, 'A', 0, kControl);
         Press(other, 'C', 0, kControl);
       }},
  };
  for (const TForeignCase& c : cases) {
    SCOPED_TRACE(c.name);
    Press(Handle(*form_->Second), 'A', 0, kControl);
    Press(Handle(*form_->Second), VK_DELETE);
    Fill(*form_->First);
    Press(First(), 'A', 0, kControl);
    Press(First(), 'C', 0, kControl);
    c.put(First(), Handle(*form_->Second));
    Press(First(), 'A', 0, kControl);
    Press(First(), 'V', 0, kControl);
    // Only the start, should the box hold its long text still.
    const std::wstring pasted = Text(*form_->First);
    EXPECT_EQ(pasted.substr(0, 20), L"their\ntext");
    EXPECT_EQ(pasted.size(), 10u);
  }
}

}  // namespace
