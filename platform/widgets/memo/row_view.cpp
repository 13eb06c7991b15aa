/*
 * Walks wrapped rows and keeps top_, the row at the head of the view, from which places on the
 * screen are measured. No scroll offset is stored: InView adds up row heights down from top_, and
 * TopShowingAtBottom adds them up backwards from a row. Once the text or its wrapping changes,
 * top_ may name a row that is gone, so Scroll and Page call KeepTop before they walk.
 */
#include "platform/widgets/memo/row_view.h"

#include <algorithm>

bool TMemoRowView::Next(TMemoRow& r) const {
  if (r.row + 1 < rows_.RowCount(r.line)) {
    ++r.row;
    return true;
  }
  if (r.line + 1 >= rows_.LineCount()) return false;
  r = {r.line + 1, 0};
  return true;
}

bool TMemoRowView::Previous(TMemoRow& r) const {
  if (r.row > 0) {
    --r.row;
    return true;
  }
  if (r.line == 0) return false;
  r = {r.line - 1, rows_.RowCount(r.line - 1) - 1};
  return true;
}

TMemoRow TMemoRowView::Walk(TMemoRow r, long long n) const {
  for (; n > 0 && Next(r); --n) {
  }
  for (; n < 0 && Previous(r); ++n) {
  }
  return r;
}

TMemoRow TMemoRowView::LastRow() const {
  const std::ptrdiff_t last = rows_.LineCount() - 1;
  return {last, rows_.RowCount(last) - 1};
}

TMemoRowView::TPlace TMemoRowView::InView(TMemoRow r) const {
  if (r < top_) return {};
  TPlace p{0, TopMargin()};
  const double bottom = rows_.ViewHeight();
  // A row cut off by the bottom still counts as in view, so Show checks its height as well.
  for (TMemoRow at = top_; p.y < bottom; p.y += rows_.RowHeight(at), ++p.index) {
    if (at == r) return p;
    if (!Next(at)) break;
  }
  return {};
}

void TMemoRowView::KeepTop() {
  // The line is held first, so that RowCount is asked about a line that exists.
  top_.line = std::min(top_.line, rows_.LineCount() - 1);
  top_.row = std::min(top_.row, rows_.RowCount(top_.line) - 1);
}

void TMemoRowView::Show(TMemoRow r) {
  if (r < top_) {
    top_ = r;
    return;
  }
  const TPlace p = InView(r);
  if (p.index >= 0 && p.y + rows_.RowHeight(r) <= rows_.ViewHeight()) return;
  top_ = TopShowingAtBottom(r);
}

TMemoRow TMemoRowView::TopShowingAtBottom(TMemoRow r) const {
  const double height = rows_.ViewHeight();
  TMemoRow top = r;
  // With rows of 20 in a height of 70, `r` and two above it fit (60); a third would make 80. `r`
  // itself counts even when taller than the view.
  double used = rows_.RowHeight(r);
  for (TMemoRow above = r; Previous(above);) {
    const double h = rows_.RowHeight(above) + (above == TMemoRow{} ? rows_.TopMargin() : 0);
    if (used + h > height) break;
    used += h;
    top = above;
  }
  return top;
}

void TMemoRowView::Scroll(long long n) {
  KeepTop();
  const TMemoRow to = Walk(top_, n);
  const TMemoRow last_top = TopShowingAtBottom(LastRow());
  // A top already below last_top stays: scrolling down must not pull the view up.
  top_ = n > 0 && to > last_top ? std::max(top_, last_top) : to;
}

TMemoRow TMemoRowView::Page(TMemoRow caret, bool down, bool again) {
  KeepTop();
  Show(caret);
  // Kept over a run of pages, so that rows of unequal height do not make the caret drift.
  if (!again) paged_y_ = InView(caret).y;
  double keep = paged_y_;
  const double height = rows_.ViewHeight();
  if (down) {
    // With rows of 20, no margin and a height of 70, rows 0 to 2 fit and row 3 becomes the top; a
    // caret on row 2, at 40, ends on row 5.
    TMemoRow r = top_;
    bool at_end = false;
    for (double y = TopMargin(); !at_end && y + rows_.RowHeight(r) <= height;) {
      y += rows_.RowHeight(r);
      // With the end in view, `keep` becomes the height, which no row in view reaches, so the
      // caret walks on to the last row.
      at_end = !Next(r);
    }
    if (at_end)
      keep = height;
    else
      top_ = std::min(r, TopShowingAtBottom(LastRow()));
  } else {
    if (top_ == TMemoRow{}) keep = 0;
    for (double y = 0; Previous(top_);) {
      y -= rows_.RowHeight(top_);
      if (y < -height) {
        Next(top_);  // one too many
        break;
      }
    }
  }
  // The caret goes row by row until it stands as high on the screen as before.
  TMemoRow to = caret;
  for (TMemoRow next = to;;) {
    const TPlace p = InView(to);
    const bool shown = p.index >= 0;
    if (shown && (down ? p.y >= keep : p.y <= keep)) break;
    if (!shown && (down ? top_ < to : to < top_)) break;
    if (!(down ? Next(next) : Previous(next))) break;
    to = next;
  }
  return to;
}
