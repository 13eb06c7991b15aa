// The multi-line text box on Windows: the project's own, drawn with GDI, so that a list of
// millions of lines is listed, shown and edited at once (the system's edit box takes a minute for
// ten thousand). Long lines wrap at its width; only the lines in view are laid out in rows and
// drawn. Tab leaves it.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/widgets/deferred_work.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/memo/boundaries.h"
#include "platform/widgets/memo/commands.h"
#include "platform/widgets/memo/document.h"
#include "platform/widgets/memo/line_edit.h"
#include "platform/widgets/memo/pointer_selection.h"
#include "platform/widgets/memo/row_view.h"
#include "platform/widgets/win32/control.h"
#include "platform/widgets/win32/memo/accessible.h"
#include "platform/widgets/win32/memo/box_clipboard.h"
#include "platform/widgets/win32/memo/drag_drop.h"
#include "platform/widgets/win32/memo/places.h"

class TMemoWindow : public TWindowControl<TMemo>,
                    public TMemoView,
                    private TDeferredWork,
                    private TMemoDocumentObserver,
                    private TMemoBoundaries,
                    private TMemoWords,
                    private TMemoDropSite {
 public:
  explicit TMemoWindow(TForm& owner);
  ~TMemoWindow() override;
  TMemoWindow(const TMemoWindow&) = delete;
  TMemoWindow& operator=(const TMemoWindow&) = delete;

  void SetProperty(const StreamProperty& property) override;
  TWindowHandle Handle() const override { return window_; }
  // The lines, the caret and the selection, as the user sees them.
  const TMemoPlaces& Text() const { return text_; }

  const TMemoDocument& Document() const override { return document_; }
  size_t CaretLine() const override { return text_.Caret().line; }
  size_t CaretColumn() const override { return text_.Caret().column; }
  size_t TopLine() const override { return static_cast<size_t>(view_.Top().line); }
  size_t RowsInView() const override { return Rows(); }

  // The window procedure's work; the procedure itself stops what it raises.
  long long Message(TWindowHandle window, unsigned message, unsigned long long wparam,
                    long long lparam);

 private:
  friend class TMemoLines;
  // The accessibility client hears of the lines added while a command ran once it has ended.
  void Complete() override;
  // The window follows its document: it repaints on every change, and the view follows the
  // caret when the caret moves or the text is set anew, not when lines are listed at the end.
  void TextChanging(std::ptrdiff_t pos, std::ptrdiff_t removed) override;
  void TextChanged(std::ptrdiff_t pos, std::ptrdiff_t removed, std::ptrdiff_t inserted) override;
  void TextReset() override;
  void CaretChanged() override { CaretMoved(); }
  void Paint();
  // False for a key the box leaves to the system.
  bool Key(unsigned key);
  void Character(wchar_t c);
  // The pointer (pointer.cpp).
  void Press(int x, int y, bool words);
  void Drag(int x, int y);
  void Release(int x, int y);
  void AutoScroll();
  // Drag and drop (pointer.cpp, drag_drop.*): the box's own drag of its selection, and a drag
  // over it, from itself or from another program.
  void StartDrag();
  void DragOver(int x, int y) override;
  void DragLeave() override;
  void Drop(int x, int y, std::wstring_view text, bool copy) override;
  // The system caret where a drop would go, while a drag is over the box.
  void ShowDropCaret(TTextPlace place);
  void HideDropCaret();
  void Scroll(long long rows);
  void ContextMenu(int x, int y, bool at_caret);

  // Where each row of the line starts.
  // Valid until the next call for another line.
  const std::vector<size_t>& RowStarts(size_t line) const;
  // The row cache after a change of [pos, pos + inserted).
  void FollowRows(std::ptrdiff_t pos, std::ptrdiff_t removed, std::ptrdiff_t inserted);
  TMemoRow RowOf(TTextPlace place) const;
  // The place in row `r` nearest to `x`.
  TTextPlace PlaceInRow(TMemoRow r, int x, bool on_character = false) const;
  // The distance of `place` from the left edge.
  int XOf(TTextPlace place) const;

  // After the caret moved, the text was set or the rows changed: the view follows the caret, the
  // window shows it.
  void CaretMoved();
  void PlaceCaret();
  // The system caret to `place`, out of sight when it is out of view.
  void PutCaret(TTextPlace place);
  size_t Rows() const;
  int TextWidth() const;
  // The place nearest to the point; with `on_character`, the place before the character the
  // point is on.
  TTextPlace PlaceAt(int x, int y, bool on_character = false) const;
  int ColumnAt(std::wstring_view line, int x, bool on_character = false) const;
  int XOf(std::wstring_view line, size_t column) const;

  void TakeFont(void* font);

  // Input methods (input_method.cpp): the system's composition window at the caret, in the box's
  // font; a composition's result string typed, true when there was one.
  void PlaceComposition();
  bool TakeComposition(long long lparam);

  TWindowHandle window_ = nullptr;
  void* font_ = nullptr;
  int row_height_ = 16;
  int margin_ = 2;
  // The rows of the line last measured: walking a long line row by row measures it once, and an
  // edit of it measures it again only from the row it changed to where its rows are as they were.
  struct TRowCache {
    size_t line = SIZE_MAX;
    uint64_t known = 0;  // the document's revision the cache has followed to
    int width = 0;
    std::vector<size_t> starts;
    size_t length = 0;  // of the line as it was measured
    // Edited since: how much of its start and its end stayed.
    bool edited = false;
    size_t same_start = 0, same_end = 0;
    bool following = false;  // through the change under way
  };
  mutable TRowCache row_cache_;
  TLineEditWatch line_edit_;
  TMemoDocument document_;
  TMemoPlaces text_{document_};
  // The rows in view, counted in rows of the box's one height.
  class TWindowRows final : public TMemoRowSource {
   public:
    explicit TWindowRows(const TMemoWindow& box) : box_(box) {}
    std::ptrdiff_t LineCount() const override {
      return static_cast<std::ptrdiff_t>(box_.text_.Count());
    }
    std::ptrdiff_t RowCount(std::ptrdiff_t line) const override {
      return static_cast<std::ptrdiff_t>(box_.RowStarts(static_cast<size_t>(line)).size());
    }
    double RowHeight(TMemoRow) const override { return 1; }
    double ViewHeight() const override { return static_cast<double>(box_.Rows()); }
    double TopMargin() const override { return 0; }

   private:
    const TMemoWindow& box_;
  };
  TWindowRows rows_{*this};
  TMemoRowView view_{rows_};
  bool focused_ = false;
  // The pointer's selection: the core's, with the words by the core's rule.
  std::pair<std::ptrdiff_t, std::ptrdiff_t> WordAt(std::ptrdiff_t pos) const override;
  TMemoPointer pointer_{document_, *this};
  int pointer_x_ = 0, pointer_y_ = 0;  // last seen while selecting
  int press_x_ = 0, press_y_ = 0;
  // The last double click, where a third press soon after selects the line.
  bool double_clicked_ = false;
  long double_click_time_ = 0;
  int double_click_x_ = 0, double_click_y_ = 0;
  // Where the keys' and the menu's commands move the caret (caret_rows.cpp).
  std::ptrdiff_t NextChar(std::ptrdiff_t pos) const override;
  std::ptrdiff_t PrevChar(std::ptrdiff_t pos) const override;
  std::ptrdiff_t NextWord(std::ptrdiff_t pos) const override;
  std::ptrdiff_t PrevWord(std::ptrdiff_t pos) const override;
  std::ptrdiff_t RowStart(std::ptrdiff_t pos) const override;
  std::ptrdiff_t RowEnd(std::ptrdiff_t pos) const override;
  double XOf(std::ptrdiff_t pos) const override;
  std::ptrdiff_t RowsAway(std::ptrdiff_t pos, long long rows, double x) const override;
  std::ptrdiff_t Page(std::ptrdiff_t pos, bool down, double x) override;
  TBoxClipboard clipboard_{window_};
  TMemoCommands commands_{document_, *this, clipboard_};
  // The caret's row in view before a run of page moves, while it stays where the last of them
  // put it: a page at the end or the start of the text moves it to another.
  bool paged_ = false;
  std::ptrdiff_t paged_caret_ = 0;
  std::uint64_t paged_revision_ = 0;
  std::optional<TMemoDropRegistration> drop_target_;
  bool dragging_out_ = false;   // the box's own drag is under way
  bool dragging_over_ = false;  // a drag is over the box
  bool drop_caret_ = false;     // the system caret shows where it would go
  // Last, so that it lets go of the box first.
  TMemoAccessible accessible_{*this, *this};
};

inline TMemoWindow& WindowOf(TMemo& memo) {
  return static_cast<TMemoWindow&>(memo);
}
