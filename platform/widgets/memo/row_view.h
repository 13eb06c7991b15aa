// The rows on the screen from the view's top row: walking them, the view following a row,
// scrolling and paging, over the rows and heights the system's layout gives.
#pragma once

#include <compare>
#include <cstddef>

// A row on the screen: a text line, or one of the rows its wrapping makes.
struct TMemoRow {
  std::ptrdiff_t line = 0;
  std::ptrdiff_t row = 0;
  auto operator<=>(const TMemoRow&) const = default;
};

// What the view asks of the system's layout. Heights are in the system's own unit.
class TMemoRowSource {
 public:
  virtual std::ptrdiff_t LineCount() const = 0;
  // At least one; at the box's current width.
  virtual std::ptrdiff_t RowCount(std::ptrdiff_t line) const = 0;
  virtual double RowHeight(TMemoRow r) const = 0;
  virtual double ViewHeight() const = 0;
  // Above the text's first row while it is the top row.
  virtual double TopMargin() const = 0;

 protected:
  ~TMemoRowSource() = default;
};

class TMemoRowView {
 public:
  explicit TMemoRowView(const TMemoRowSource& rows) : rows_(rows) {}

  TMemoRow Top() const { return top_; }
  void SetTop(TMemoRow r) { top_ = r; }
  // The next or previous row; false at the end or the start of the text.
  bool Next(TMemoRow& r) const;
  bool Previous(TMemoRow& r) const;
  // `n` rows on (back when negative), as far as the text goes.
  TMemoRow Walk(TMemoRow r, long long n) const;
  TMemoRow LastRow() const;
  // How many rows below the top `r` starts, -1 when it does not start in view, and how high.
  struct TPlace {
    long long index = -1;
    double y = 0;
  };
  TPlace InView(TMemoRow r) const;
  double TopMargin() const { return top_ == TMemoRow{} ? rows_.TopMargin() : 0; }

  // The top row, still in the text after it changed.
  void KeepTop();
  // The view scrolls just enough to show `r` whole.
  void Show(TMemoRow r);
  // The top that shows `r` as the bottom row, with as many rows above it as fit.
  TMemoRow TopShowingAtBottom(TMemoRow r) const;
  // By `n` rows, not so far down that the last row stands above the bottom.
  void Scroll(long long n);
  // Page Down or Up: the row that did not fit below the view becomes its top, not past the top
  // that shows the last row at the bottom, or the view goes up by as many rows as fit. Gives the
  // row the caret goes to, as high as `caret` stood, or before the first of a run of pages
  // (`again`); the last or the first row when the view shows the end or the start already.
  TMemoRow Page(TMemoRow caret, bool down, bool again);

 private:
  const TMemoRowSource& rows_;
  TMemoRow top_;
  double paged_y_ = 0;  // the caret's height before a run of pages
};
