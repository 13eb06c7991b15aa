// Where the caret's moves go on this side: characters, clusters and words as the laid-out text
// has them, the rows as the layout wraps them, and the pages as the view scrolls.
#pragma once

#include "platform/widgets/memo/boundaries.h"

class TMemoDocument;
class TMemoLayout;
class TMemoView;

class TQtBoundaries final : public TMemoBoundaries {
 public:
  TQtBoundaries(const TMemoDocument& document, const TMemoLayout& layout, TMemoView& view)
      : document_(document), layout_(layout), view_(view) {}

  std::ptrdiff_t NextChar(std::ptrdiff_t pos) const override;
  std::ptrdiff_t PrevChar(std::ptrdiff_t pos) const override;
  std::ptrdiff_t NextWord(std::ptrdiff_t pos) const override;
  std::ptrdiff_t PrevWord(std::ptrdiff_t pos) const override;
  std::ptrdiff_t RowStart(std::ptrdiff_t pos) const override;
  std::ptrdiff_t RowEnd(std::ptrdiff_t pos) const override;
  double XOf(std::ptrdiff_t pos) const override;
  std::ptrdiff_t RowsAway(std::ptrdiff_t pos, long long rows, double x) const override;
  std::ptrdiff_t Page(std::ptrdiff_t pos, bool down, double x) override;

 private:
  const TMemoDocument& document_;
  const TMemoLayout& layout_;
  TMemoView& view_;
};
