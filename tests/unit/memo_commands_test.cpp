// The text box's commands as the core runs them, over boundaries and a clipboard answered from
// here: rows of a fixed number of characters, a character one column wide, a letter with its
// combining accent one cluster; and the rules of characters and words that need no layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/widgets/memo/boundaries.h"
#include "platform/widgets/memo/char_rules.h"
#include "platform/widgets/memo/commands.h"
#include "platform/widgets/memo/document.h"
#include "platform/widgets/memo/menu_model.h"

namespace {

using C = TMemoCommand;

bool IsAccent(char16_t c) {
  return c >= 0x300 && c < 0x370;
}

// Lines wrap every `width` characters; the view shows `height` rows from its top row.
class TFakeRows final : public TMemoBoundaries {
 public:
  TFakeRows(const TMemoDocument& document, std::ptrdiff_t width, long long height)
      : document_(document), width_(width), height_(height) {}

  std::ptrdiff_t NextChar(std::ptrdiff_t pos) const override {
    const std::u16string text = Text();
    pos = NextCodePoint(document_.Store(), pos);
    while (pos < static_cast<std::ptrdiff_t>(text.size()) && IsAccent(text[pos])) ++pos;
    return pos;
  }
  std::ptrdiff_t PrevChar(std::ptrdiff_t pos) const override {
    const std::u16string text = Text();
    pos = PrevCodePoint(document_.Store(), pos);
    while (pos > 0 && IsAccent(text[pos])) --pos;
    return pos;
  }
  std::ptrdiff_t NextWord(std::ptrdiff_t pos) const override {
    return NextWordStart(document_.Store(), pos);
  }
  std::ptrdiff_t PrevWord(std::ptrdiff_t pos) const override {
    return PrevWordStart(document_.Store(), pos);
  }
  std::ptrdiff_t RowStart(std::ptrdiff_t pos) const override { return Rows()[RowOf(pos)].first; }
  std::ptrdiff_t RowEnd(std::ptrdiff_t pos) const override { return LastIn(Rows(), RowOf(pos)); }
  double XOf(std::ptrdiff_t pos) const override { return static_cast<double>(pos - RowStart(pos)); }
  std::ptrdiff_t RowsAway(std::ptrdiff_t pos, long long rows, double x) const override {
    const auto all = Rows();
    const long long to = std::clamp<long long>(RowOf(pos) + rows, 0, Count(all) - 1);
    return At(all, to, x);
  }
  // The view goes a page on and the caret keeps its row in it; where the view shows the end or
  // the start already, the caret goes to the last or the first row.
  std::ptrdiff_t Page(std::ptrdiff_t pos, bool down, double x) override {
    const auto all = Rows();
    const long long in_view = RowOf(pos) - top;
    const long long last_top = std::max<long long>(0, Count(all) - height_);
    long long to;
    if (down && top >= last_top) {
      to = Count(all) - 1;
    } else if (!down && top == 0) {
      to = 0;
    } else {
      top = std::clamp<long long>(top + (down ? height_ : -height_), 0, last_top);
      to = top + in_view;
    }
    return At(all, to, x);
  }

  long long top = 0;  // the first row in view

 private:
  using TRows = std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>>;  // start, end
  std::u16string Text() const { return document_.Store().Text(); }
  static long long Count(const TRows& rows) { return static_cast<long long>(rows.size()); }
  TRows Rows() const {
    TRows rows;
    const std::u16string text = Text();
    std::ptrdiff_t start = 0;
    for (std::ptrdiff_t i = 0;; ++i) {
      if (i == static_cast<std::ptrdiff_t>(text.size()) || text[i] == u'\n') {
        for (; i - start > width_; start += width_) rows.emplace_back(start, start + width_);
        rows.emplace_back(start, i);
        if (i == static_cast<std::ptrdiff_t>(text.size())) return rows;
        start = i + 1;
      }
    }
  }
  long long RowOf(std::ptrdiff_t pos) const {
    const auto all = Rows();
    // A wrapped row's end is the next row's start.
    long long r = 0;
    while (r + 1 < Count(all) && all[r + 1].first <= pos) ++r;
    return r;
  }
  // Where the caret can stand last in a row: before the last character of a wrapped one.
  static std::ptrdiff_t LastIn(const TRows& rows, long long r) {
    const bool wrapped = r + 1 < Count(rows) && rows[r + 1].first == rows[r].second;
    return wrapped ? rows[r].second - 1 : rows[r].second;
  }
  static std::ptrdiff_t At(const TRows& rows, long long r, double x) {
    return std::min(rows[r].first + static_cast<std::ptrdiff_t>(x), LastIn(rows, r));
  }

  const TMemoDocument& document_;
  std::ptrdiff_t width_;
  long long height_;
};

class TFakeClipboard final : public TMemoClipboard {
 public:
  void Put(const TTextStore& store, std::ptrdiff_t pos, std::ptrdiff_t n) override {
    put = store.Mid(pos, n);
    ++puts;
  }
  const TTextPiece* OwnPiece() override { return own ? &*own : nullptr; }
  void UseText(const std::function<void(std::u16string_view)>& use) override {
    if (!text.empty()) use(text);
  }
  bool HasText() override { return own ? !own->IsEmpty() : !text.empty(); }

  std::u16string put;
  int puts = 0;
  std::u16string text;            // another program's
  std::optional<TTextPiece> own;  // a box's own
};

// A box: its document with the fakes, `width` characters a row, `height` rows in view.
struct TBox {
  explicit TBox(std::u16string_view text, std::ptrdiff_t width = 10, long long height = 3)
      : rows(document, width, height) {
    document.SetText(text);
  }
  void Run(std::initializer_list<TMemoCommand> list) {
    for (const TMemoCommand c : list) commands.Run(c);
  }
  std::u16string Text() const { return document.Store().Text(); }

  TMemoDocument document;
  TFakeRows rows;
  TFakeClipboard clipboard;
  TMemoCommands commands{document, rows, clipboard};
};

constexpr char16_t kPair[] = u"\xd83d\xde00";  // one character outside the basic plane

// Each move from a caret (or a selection from `anchor` to `caret`) to where it goes.
TEST(MemoCommands, MovesTheCaret) {
  const std::u16string pair = std::u16string(u"a") + kPair + u"b";
  const struct {
    const char* what;
    std::u16string text;
    std::ptrdiff_t anchor, caret;
    TMemoCommand command;
    std::ptrdiff_t to_anchor, to_caret;
  } cases[] = {
      {"Right over a surrogate pair", pair, 1, 1, C::NextChar, 3, 3},
      {"Left over a surrogate pair", pair, 3, 3, C::PrevChar, 1, 1},
      {"Right over a letter and its accent", u"e\u0301x", 0, 0, C::NextChar, 2, 2},
      {"Right at a line's end goes to the next line", u"ab\ncd", 2, 2, C::NextChar, 3, 3},
      {"Right at the text's end stays", u"ab", 2, 2, C::NextChar, 2, 2},
      {"Left at the start stays", u"ab", 0, 0, C::PrevChar, 0, 0},
      {"Right on a selection goes to its end", u"abcdef", 4, 1, C::NextChar, 4, 4},
      {"Left on a selection goes to its start", u"abcdef", 1, 4, C::PrevChar, 1, 1},
      {"Shift+Right on a selection extends it", u"abcdef", 1, 4, C::SelectNextChar, 1, 5},
      {"Shift+Left shrinks it", u"abcdef", 1, 4, C::SelectPrevChar, 1, 3},
      {"Ctrl+Right on a selection goes by a word from the caret", u"ab cd ef", 0, 4, C::NextWord, 6,
       6},
      {"Ctrl+Left to the word's start", u"ab cd ef", 4, 4, C::PrevWord, 3, 3},
      {"Ctrl+Shift+Left selects the word", u"ab cd ef", 8, 8, C::SelectPrevWord, 8, 6},
      {"Home to the wrapped row's start", u"0123456789abcdef", 13, 13, C::RowStart, 10, 10},
      {"End of a wrapped row stays before its last character", u"0123456789abcdef", 3, 3, C::RowEnd,
       9, 9},
      {"End of the line's last row", u"0123456789abcdef\nx", 12, 12, C::RowEnd, 16, 16},
      {"to the line's start over its rows", u"x\n0123456789abcdef", 15, 15, C::LineStart, 2, 2},
      {"to the line's end over its rows", u"0123456789abcdef\nx", 3, 3, C::LineEnd, 16, 16},
      {"to the text's start", u"ab\ncd", 4, 4, C::TextStart, 0, 0},
      {"Shift to the text's end keeps the anchor", u"ab\ncd", 1, 1, C::SelectTextEnd, 1, 5},
      {"Down keeps the column", u"abcd\nefgh", 2, 2, C::NextRow, 7, 7},
      {"Down to a shorter row goes to its end", u"abcd\nef", 3, 3, C::NextRow, 7, 7},
      {"Down into a wrapped line's rows", u"abc\n0123456789abcdef", 2, 2, C::NextRow, 6, 6},
      {"Down on the last row stays", u"abcd\nefgh", 7, 7, C::NextRow, 7, 7},
      {"Up drops the selection", u"abcd\nefgh", 5, 7, C::PrevRow, 2, 2},
      {"Shift+Up selects from the anchor", u"abcd\nefgh", 7, 7, C::SelectPrevRow, 7, 2},
  };
  for (const auto& c : cases) {
    TBox box(c.text);
    box.document.Select(c.anchor, c.caret);
    box.commands.Run(c.command);
    EXPECT_EQ(box.document.Anchor(), c.to_anchor) << c.what;
    EXPECT_EQ(box.document.Caret(), c.to_caret) << c.what;
  }
}

// Up, Down and the pages keep the column the first of them began in; any other move forgets it.
TEST(MemoCommands, KeepsTheColumnOverARunOfVerticalMoves) {
  const struct {
    const char* what;
    std::vector<TMemoCommand> steps;
    std::ptrdiff_t caret;  // from the end of "abcdef" in "abcdef\nab\nabcdef\nabcdef"
  } cases[] = {
      {"down through a short line", {C::NextRow, C::NextRow}, 16},
      {"down and back up", {C::NextRow, C::PrevRow}, 6},
      {"Left in between forgets the column", {C::NextRow, C::PrevChar, C::NextRow}, 11},
      {"End in between forgets it", {C::NextRow, C::RowEnd, C::NextRow}, 12},
      {"a selecting Down keeps it as well", {C::SelectNextRow, C::SelectNextRow}, 16},
      {"a page keeps it", {C::NextRow, C::NextPage}, 23},
  };
  for (const auto& c : cases) {
    TBox box(u"abcdef\nab\nabcdef\nabcdef", 10, 2);
    box.document.SetCaret(6, false);
    for (const TMemoCommand step : c.steps) box.commands.Run(step);
    EXPECT_EQ(box.document.Caret(), c.caret) << c.what;
  }
  // An edit forgets it too.
  TBox box(u"abcdef\nab\nabcdef");
  box.document.SetCaret(6, false);
  box.Run({C::NextRow, C::DeletePrevChar, C::NextRow});
  EXPECT_EQ(box.Text(), u"abcdef\na\nabcdef");
  EXPECT_EQ(box.document.Caret(), 10) << "below the edited end, not the first column";
}

// Page Down and Up: the view goes a page on, the caret stays on its screen row at its column, and
// at the end or the start of the text it goes to the last or the first row.
TEST(MemoCommands, PagesKeepTheCaretsHeight) {
  std::u16string text;
  for (int i = 0; i < 10; ++i) text += u"line" + std::u16string(1, u'0' + i) + u'\n';
  text += u"end";
  // Each line is 6 characters with its break: line n starts at 6 n.
  const struct {
    const char* what;
    long long top;
    std::ptrdiff_t caret;
    std::vector<TMemoCommand> steps;
    long long to_top;
    std::ptrdiff_t to_caret;
  } cases[] = {
      {"Page Down from the view's second row", 0, 6 + 2, {C::NextPage}, 3, 24 + 2},
      {"two pages", 0, 6 + 2, {C::NextPage, C::NextPage}, 6, 42 + 2},
      {"a page not past the last view", 6, 48 + 3, {C::NextPage}, 8, 60 + 3},
      {"at the end the caret goes to the last row", 8, 54 + 1, {C::NextPage}, 8, 61},
      {"Page Up", 6, 42 + 4, {C::PrevPage}, 3, 24 + 4},
      {"at the start the caret goes to the first row", 0, 12 + 4, {C::PrevPage}, 0, 4},
      {"Shift+Page Down selects", 0, 0, {C::SelectNextPage}, 3, 18},
  };
  for (const auto& c : cases) {
    TBox box(text, 10, 3);
    box.rows.top = c.top;
    box.document.SetCaret(c.caret, false);
    for (const TMemoCommand step : c.steps) box.commands.Run(step);
    EXPECT_EQ(box.rows.top, c.to_top) << c.what;
    EXPECT_EQ(box.document.Caret(), c.to_caret) << c.what;
    EXPECT_EQ(box.document.Anchor(), c.steps[0] == C::SelectNextPage ? c.caret : c.to_caret)
        << c.what;
  }
}

// What each delete takes: Backspace one code point, Delete one character (a cluster); with a
// selection, any of them the selection.
TEST(MemoCommands, Deletes) {
  const std::u16string pair = std::u16string(u"a") + kPair + u"b";
  const struct {
    const char* what;
    std::u16string text;
    std::ptrdiff_t anchor, caret;
    TMemoCommand command;
    std::u16string result;
    std::ptrdiff_t to_caret;
  } cases[] = {
      {"Backspace", u"abc", 2, 2, C::DeletePrevChar, u"ac", 1},
      {"Backspace takes a surrogate pair whole", pair, 3, 3, C::DeletePrevChar, u"ab", 1},
      {"Backspace takes an accent alone", u"e\u0301x", 2, 2, C::DeletePrevChar, u"ex", 1},
      {"Delete takes a letter with its accent", u"e\u0301x", 0, 0, C::DeleteNextChar, u"x", 0},
      {"Delete takes a surrogate pair", pair, 1, 1, C::DeleteNextChar, u"ab", 1},
      {"Backspace at a line's start joins the lines", u"ab\ncd", 3, 3, C::DeletePrevChar, u"abcd",
       2},
      {"Backspace at the start does nothing", u"ab", 0, 0, C::DeletePrevChar, u"ab", 0},
      {"Delete at the end does nothing", u"ab", 2, 2, C::DeleteNextChar, u"ab", 2},
      {"Backspace with a selection takes it", u"abcdef", 1, 4, C::DeletePrevChar, u"aef", 1},
      {"Delete with a selection takes it", u"abcdef", 4, 1, C::DeleteNextChar, u"aef", 1},
      {"Ctrl+Delete with a selection takes it", u"ab cd ef", 1, 2, C::DeleteNextWord, u"a cd ef",
       1},
      {"Ctrl+Delete to the next word", u"ab cd ef", 3, 3, C::DeleteNextWord, u"ab ef", 3},
      {"Ctrl+Backspace to the word's start", u"ab cd ef", 5, 5, C::DeletePrevWord, u"ab  ef", 3},
      {"to the line's end", u"ab cd\nef", 1, 1, C::DeleteLineEnd, u"a\nef", 1},
      {"the menu's Delete", u"abcdef", 2, 4, C::DeleteSelection, u"abef", 2},
      {"the menu's Delete without a selection", u"abcdef", 2, 2, C::DeleteSelection, u"abcdef", 2},
      {"Enter replaces the selection with a break", u"abcd", 1, 3, C::NewLine, u"a\nd", 2},
  };
  for (const auto& c : cases) {
    TBox box(c.text);
    box.document.Select(c.anchor, c.caret);
    box.commands.Run(c.command);
    EXPECT_EQ(box.Text(), c.result) << c.what;
    EXPECT_EQ(box.document.Caret(), c.to_caret) << c.what;
    EXPECT_FALSE(box.document.HasSelection()) << c.what;
  }
}

// A run of Backspaces, of Deletes or of typing is one step to undo; a word or a line deleted, a
// line break, a cut and a paste are one each.
TEST(MemoCommands, StepsToUndo) {
  const struct {
    const char* what;
    std::ptrdiff_t caret;  // in "one two three"
    std::vector<TMemoCommand> steps;
    std::u16string after_undo;
  } cases[] = {
      {"Backspaces",
       7,
       {C::DeletePrevChar, C::DeletePrevChar, C::DeletePrevChar, C::Undo},
       u"one two three"},
      {"Deletes", 4, {C::DeleteNextChar, C::DeleteNextChar, C::Undo}, u"one two three"},
      {"a word deleted after Backspaces",
       13,
       {C::DeletePrevChar, C::DeletePrevChar, C::DeletePrevWord, C::Undo},
       u"one two thr"},
      {"words deleted one each", 13, {C::DeletePrevWord, C::DeletePrevWord, C::Undo}, u"one two "},
      {"a line break alone",
       3,
       {C::DeletePrevChar, C::NewLine, C::DeletePrevChar, C::Undo},
       u"on\n two three"},
      {"Backspaces elsewhere are a new step",
       7,
       {C::DeletePrevChar, C::TextEnd, C::DeletePrevChar, C::Undo},
       u"one tw three"},
      {"redo again", 7, {C::DeletePrevChar, C::DeletePrevChar, C::Undo, C::Redo}, u"one t three"},
  };
  for (const auto& c : cases) {
    TBox box(u"one two three");
    box.document.SetCaret(c.caret, false);
    for (const TMemoCommand step : c.steps) box.commands.Run(step);
    EXPECT_EQ(box.Text(), c.after_undo) << c.what;
  }
  TBox box(u"ab");
  box.document.SetCaret(2, false);
  box.commands.Type(u"c");
  box.commands.Type(u"d");
  box.commands.Type(u"e");
  box.Run({C::DeletePrevChar, C::Undo});
  EXPECT_EQ(box.Text(), u"abcde") << "the Backspace";
  box.Run({C::Undo});
  EXPECT_EQ(box.Text(), u"ab") << "the typing, one step";
}

TEST(MemoCommands, Clipboard) {
  {
    TBox box(u"one\ntwo");
    box.Run({C::Copy, C::Cut});
    EXPECT_EQ(box.clipboard.puts, 0) << "nothing selected: nothing put";
    box.document.Select(2, 5);
    box.Run({C::Copy});
    EXPECT_EQ(box.clipboard.put, u"e\nt");
    box.Run({C::Cut});
    EXPECT_EQ(box.clipboard.puts, 2);
    EXPECT_EQ(box.Text(), u"onwo");
    box.Run({C::Undo});
    EXPECT_EQ(box.Text(), u"one\ntwo") << "a cut is one step";
  }
  const struct {
    const char* what;
    std::u16string text;    // another program's
    std::u16string own;     // a box's own, when not empty
    std::u16string result;  // from "abcd" with "bc" selected
    std::ptrdiff_t to_caret;
  } cases[] = {
      {"another program's text, its breaks made plain", u"1\r\n2\r3", u"", u"a1\n2\n3d", 6},
      {"the box's own piece before any other text", u"other", u"x\ny", u"ax\nyd", 4},
      {"an empty clipboard changes nothing", u"", u"", u"abcd", 3},
  };
  for (const auto& c : cases) {
    TBox box(u"abcd");
    box.clipboard.text = c.text;
    if (!c.own.empty()) {
      TBox source(c.own);
      box.clipboard.own = source.document.Store().Piece(0, source.document.Store().Length());
    }
    box.document.Select(1, 3);
    box.Run({C::Paste});
    EXPECT_EQ(box.Text(), c.result) << c.what;
    EXPECT_EQ(box.document.Caret(), c.to_caret) << c.what;
    box.Run({C::Undo});
    EXPECT_EQ(box.Text(), u"abcd") << c.what;
  }
  // Another clipboard than the box's, as a selection buffer.
  TBox box(u"abcd");
  TFakeClipboard other;
  other.text = u"z";
  box.document.Select(0, 2);
  box.commands.Copy(other);
  box.commands.Paste(other);
  EXPECT_EQ(other.put, u"ab");
  EXPECT_EQ(box.clipboard.puts, 0);
  EXPECT_EQ(box.Text(), u"zcd");
}

// The context menu: its entries in order, separators between them, each enabled by the document
// and the clipboard.
TEST(MemoCommands, MenuModel) {
  const auto shown = [](const std::vector<TMemoMenuEntry>& entries) {
    std::string out;
    for (const TMemoMenuEntry& e : entries) {
      if (e.separator) {
        out += "| ";
        continue;
      }
      out += std::to_string(static_cast<int>(e.command)) + (e.enabled ? "+ " : "- ");
    }
    return out;
  };
  const auto n = [](TMemoCommand c) { return std::to_string(static_cast<int>(c)); };
  const std::string undo = n(C::Undo), redo = n(C::Redo), cut = n(C::Cut), copy = n(C::Copy),
                    paste = n(C::Paste), del = n(C::DeleteSelection), all = n(C::SelectAll);
  const struct {
    const char* what;
    std::u16string text;
    bool select, edit, undo, clipboard, with_redo;
    std::string entries;
  } cases[] = {
      {"an empty box", u"", false, false, false, false, true,
       undo + "- " + redo + "- | " + cut + "- " + copy + "- " + paste + "- " + del + "- | " + all +
           "- "},
      {"text selected, with text to paste", u"ab", true, false, false, true, false,
       undo + "- | " + cut + "+ " + copy + "+ " + paste + "+ " + del + "+ | " + all + "+ "},
      {"after an edit", u"ab", false, true, false, false, true,
       undo + "+ " + redo + "- | " + cut + "- " + copy + "- " + paste + "- " + del + "- | " + all +
           "+ "},
      {"after an undo", u"ab", false, true, true, false, true,
       undo + "- " + redo + "+ | " + cut + "- " + copy + "- " + paste + "- " + del + "- | " + all +
           "+ "},
  };
  for (const auto& c : cases) {
    TBox box(c.text);
    box.clipboard.text = c.clipboard ? u"x" : u"";
    if (c.edit) box.commands.Type(u"x");
    if (c.undo) box.Run({C::Undo});
    if (c.select) box.Run({C::SelectAll});
    EXPECT_EQ(shown(MemoMenu(box.document, box.clipboard, c.with_redo)), c.entries) << c.what;
  }
}

// The rules that need no layout: a character is a code point, a word a run of letters, digits
// and underscores, of spaces or of other characters.
TEST(MemoCharRules, WordsAndCharacters) {
  const struct {
    const char16_t* line;
    std::ptrdiff_t at;
    std::ptrdiff_t next_word, prev_word, word_from, word_to;
  } cases[] = {
      {u"one two", 0, 4, 0, 0, 3},  {u"one two", 2, 4, 0, 0, 3}, {u"one two", 3, 4, 0, 3, 4},
      {u"one  two", 4, 5, 0, 3, 5}, {u"one two", 7, 7, 4, 4, 7}, {u"a_1,b", 0, 3, 0, 0, 3},
      {u"a_1,b", 3, 4, 0, 3, 4},    {u"x = -12", 4, 5, 2, 4, 5}, {u"", 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    TMemoDocument document;
    document.SetText(c.line);
    const TTextStore& store = document.Store();
    const std::string what =
        "case at " + std::to_string(c.at) + " of line of " + std::to_string(store.Length());
    if (c.at < store.Length()) {
      EXPECT_EQ(NextWordStart(store, c.at), c.next_word) << what;
    }
    if (c.at > 0) {
      EXPECT_EQ(PrevWordStart(store, c.at), c.prev_word) << what;
    }
    EXPECT_EQ(WordAround(store, c.at), std::make_pair(c.word_from, c.word_to)) << what;
  }
  // Across lines, and over a character outside the basic plane as one.
  TMemoDocument document;
  document.SetText(u"ab\n\xd83d\xde00z");
  const TTextStore& store = document.Store();
  const std::pair<std::ptrdiff_t, std::ptrdiff_t> moves[] = {
      {NextCodePoint(store, 2), 3}, {NextCodePoint(store, 3), 5}, {PrevCodePoint(store, 5), 3},
      {PrevCodePoint(store, 3), 2}, {NextCodePoint(store, 6), 6}, {PrevCodePoint(store, 0), 0},
      {NextWordStart(store, 2), 3}, {PrevWordStart(store, 3), 2},
  };
  for (size_t i = 0; i < std::size(moves); ++i) EXPECT_EQ(moves[i].first, moves[i].second) << i;
  using TStretch = std::pair<std::ptrdiff_t, std::ptrdiff_t>;
  EXPECT_EQ(WordAround(store, 4), TStretch(3, 6)) << "a word of the pair and the letter after it";
  EXPECT_EQ(WordAround(store, 2), TStretch(0, 2)) << "at a line's end, the word that ends there";
}

}  // namespace
