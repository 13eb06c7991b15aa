// The multi-line text box on Windows: the project's own, drawn with GDI, so that a list of
// millions of lines is listed, shown and edited at once (the system's edit box takes a minute for
// ten thousand). Long lines wrap at its width; only the lines in view are laid out in rows and
// drawn. Tab leaves it.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/widgets/deferred_work.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/memo/document.h"
#include "platform/widgets/win32/control.h"
#include "platform/widgets/win32/memo/accessible.h"
#include "platform/widgets/win32/memo/clipboard.h"
#include "platform/widgets/win32/memo/places.h"

class TMemoWindow : public TWindowControl<TMemo>, public TMemoView, private TDeferredWork {
 public:
  explicit TMemoWindow(TForm& owner);
  ~TMemoWindow() override;
  TMemoWindow(const TMemoWindow&) = delete;
  TMemoWindow& operator=(const TMemoWindow&) = delete;

  void SetProperty(const StreamProperty& property) override;
  TWindowHandle Handle() const override { return window_; }
  // The lines, the caret and the selection, as the user sees them.
  const TMemoPlaces& Text() const { return text_; }

  const TMemoPlaces& Lines() const override { return text_; }
  size_t CaretLine() const override { return text_.Caret().line; }
  size_t CaretColumn() const override { return text_.Caret().column; }
  size_t TopLine() const override { return top_.line; }
  size_t RowsInView() const override { return Rows(); }

  // The window procedure's work; the procedure itself stops what it raises.
  long long Message(TWindowHandle window, unsigned message, unsigned long long wparam,
                    long long lparam);

 private:
  friend class TMemoLines;
  // The lines added while a command ran are shown once it has ended.
  void Complete() override;
  void Paint();
  // False for a key the box leaves to the system.
  bool Key(unsigned key);
  bool ControlKey(unsigned key, bool shift);
  void Character(wchar_t c);
  void Press(int x, int y, bool words);
  void Drag(int x, int y);
  void Scroll(long long rows);
  void ContextMenu(int x, int y, bool at_caret);

  // The caret to `place`, the selection from the anchor with `select`.
  void MoveTo(TTextPlace place, bool select);
  // Up or down by `lines`, keeping the caret's distance from the left edge.
  void MoveVertically(long long lines, bool select);
  // Deletes the selection, or else from the caret to `to`.
  void DeleteTo(TTextPlace to, TEditKind kind);
  void Type(std::wstring_view text, TEditKind kind);
  void Copy();
  void Cut();
  void Paste();

  // A row on the screen: a line, or one of the rows it wraps into.
  struct TRow {
    size_t line = 0;
    size_t row = 0;
    auto operator<=>(const TRow&) const = default;
  };
  // Where each row of the line starts.
  // Valid until the next call for another line.
  const std::vector<size_t>& RowStarts(size_t line) const;
  TRow RowOf(TTextPlace place) const;
  bool NextRow(TRow& r) const;
  bool PreviousRow(TRow& r) const;
  // `n` rows on (back when negative), as far as the text goes.
  TRow Walk(TRow r, long long n) const;
  // How many rows below the top `r` is, -1 when it is not in view.
  long long RowInView(TRow r) const;
  // The place in row `r` nearest to `x`.
  TTextPlace PlaceInRow(TRow r, int x) const;
  // The caret's distance from the left edge.
  int CaretX() const;

  // After the caret moved or the text changed: the view follows the caret, the window shows it.
  void CaretMoved();
  void PlaceCaret();
  // The top row, still in the text after it changed.
  void KeepTop();
  size_t Rows() const;
  int TextWidth() const;
  TTextPlace PlaceAt(int x, int y) const;
  int ColumnAt(std::wstring_view line, int x) const;
  int XOf(std::wstring_view line, size_t column) const;

  void TakeFont(void* font);

  TWindowHandle window_ = nullptr;
  void* font_ = nullptr;
  int row_height_ = 16;
  int margin_ = 2;
  // The rows of the line last measured: walking a long line row by row measures it once, and an
  // edit of it measures it again from the row it changed.
  struct TRowCache {
    size_t line = SIZE_MAX;
    uint64_t revision = 0;
    int width = 0;
    std::vector<size_t> starts;
    std::wstring text;  // as it was measured
  };
  mutable TRowCache row_cache_;
  TMemoDocument document_;
  TMemoPlaces text_{document_};
  TOwnClipboardCopy own_copy_;
  TRow top_;           // the first row in view
  int wanted_x_ = -1;  // where Up and Down keep the caret, -1 for where it stands
  bool focused_ = false;
  bool deferred_ = false;  // registered as deferred work
  // A drag with the button held selects, by words after a double click or by lines after a
  // triple click, keeping the first word or line.
  bool selecting_ = false;
  bool by_words_ = false;
  bool by_lines_ = false;
  std::pair<TTextPlace, TTextPlace> word_;
  int pointer_x_ = 0, pointer_y_ = 0;  // last seen while selecting
  // The last double click, where a third press soon after selects the line.
  bool double_clicked_ = false;
  long double_click_time_ = 0;
  int double_click_x_ = 0, double_click_y_ = 0;
  // Last, so that it lets go of the box first.
  TMemoAccessible accessible_{*this, *this};
};

inline TMemoWindow& WindowOf(TMemo& memo) {
  return static_cast<TMemoWindow&>(memo);
}
