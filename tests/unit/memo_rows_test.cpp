// The text box's rows on every system: walking them, the rows in view, the view following a row,
// scrolling and paging, over a fake of the system's layout with lines of varied rows.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/widgets/memo/row_view.h"

namespace {

// Rows counted from the text's first, to write the cases as numbers.
class TFakeRows final : public TMemoRowSource {
 public:
  // Lines of 1, 3, 1, 2, 1, 1, 4 and 1 rows: 14 rows, 0 to 13.
  std::vector<std::ptrdiff_t> rows{1, 3, 1, 2, 1, 1, 4, 1};
  double view = 4;
  double margin = 0;
  std::map<int, double> heights;  // of the rows not one high

  std::ptrdiff_t LineCount() const override { return static_cast<std::ptrdiff_t>(rows.size()); }
  std::ptrdiff_t RowCount(std::ptrdiff_t line) const override {
    return rows.at(static_cast<size_t>(line));
  }
  double RowHeight(TMemoRow r) const override {
    const auto it = heights.find(Index(r));
    return it == heights.end() ? 1 : it->second;
  }
  double ViewHeight() const override { return view; }
  double TopMargin() const override { return margin; }

  TMemoRow Row(int index) const {
    for (std::ptrdiff_t line = 0; line < LineCount(); ++line) {
      if (index < rows[static_cast<size_t>(line)]) return {line, index};
      index -= static_cast<int>(rows[static_cast<size_t>(line)]);
    }
    ADD_FAILURE() << "no such row";
    return {};
  }
  int Index(TMemoRow r) const {
    int index = static_cast<int>(r.row);
    for (std::ptrdiff_t line = 0; line < r.line; ++line)
      index += static_cast<int>(rows[static_cast<size_t>(line)]);
    return index;
  }
};

TEST(MemoRows, WalksOverWrappedLinesAsFarAsTheTextGoes) {
  const struct {
    int from;
    long long n;
    int to;
  } cases[] = {
      {0, 2, 2},    {2, -2, 0},    {3, 1, 4},   {4, -1, 3},  {6, 3, 9},
      {0, 100, 13}, {13, -100, 0}, {12, 1, 13}, {13, 1, 13}, {5, 0, 5},
  };
  TFakeRows rows;
  const TMemoRowView view(rows);
  for (const auto& c : cases) {
    EXPECT_EQ(rows.Index(view.Walk(rows.Row(c.from), c.n)), c.to) << c.from << " by " << c.n;
  }
  EXPECT_EQ(rows.Index(view.LastRow()), 13);
  TMemoRow r = rows.Row(13);
  EXPECT_FALSE(view.Next(r));
  r = rows.Row(0);
  EXPECT_FALSE(view.Previous(r));
}

TEST(MemoRows, RowsInViewCountFromTheTopAndTheMargin) {
  const struct {
    int top;
    double margin;
    int row;
    bool shown;
    long long index;
    double y;
  } cases[] = {
      {5, 0, 5, true, 0, 0},
      {5, 0, 8, true, 3, 3},
      {5, 0, 9, false, 0, 0},
      {5, 0, 4, false, 0, 0},
      {0, 0.5, 3, true, 3, 3.5},
      {1, 0.5, 4, true, 3, 3},  // the margin only above the text's first row
      {12, 0, 13, true, 1, 1},
      {13, 0, 13, true, 0, 0},
  };
  for (const auto& c : cases) {
    TFakeRows rows;
    rows.margin = c.margin;
    TMemoRowView view(rows);
    view.SetTop(rows.Row(c.top));
    const TMemoRowView::TPlace at = view.InView(rows.Row(c.row));
    ASSERT_EQ(at.index >= 0, c.shown) << c.top << " " << c.row;
    if (!c.shown) continue;
    EXPECT_EQ(at.index, c.index) << c.top << " " << c.row;
    EXPECT_DOUBLE_EQ(at.y, c.y) << c.top << " " << c.row;
  }
}

TEST(MemoRows, TheViewScrollsJustEnoughToShowARow) {
  const struct {
    int top;
    int row;
    int new_top;
    double margin = 0;
    int tall = -1;  // a row two high
  } cases[] = {
      {5, 3, 3},
      {5, 8, 5},
      {5, 9, 6},
      {0, 13, 10},
      {0, 3, 0},
      {4, 13, 10},
      {0, 3, 1, 0.5},
      {0, 4, 1, 0.5},
      {0, 4, 2, 0, 3},  // the tall row takes two
                        // of the four
      {0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    TFakeRows rows;
    rows.margin = c.margin;
    if (c.tall >= 0) rows.heights[c.tall] = 2;
    TMemoRowView view(rows);
    view.SetTop(rows.Row(c.top));
    view.Show(rows.Row(c.row));
    EXPECT_EQ(rows.Index(view.Top()), c.new_top) << c.top << " " << c.row;
  }
}

TEST(MemoRows, TheTopStaysInTheTextAfterAChange) {
  TFakeRows rows;
  TMemoRowView view(rows);
  view.SetTop({6, 3});
  rows.rows[6] = 2;  // the line now wraps into fewer rows
  view.KeepTop();
  EXPECT_EQ(view.Top(), (TMemoRow{6, 1}));
  rows.rows.resize(5);  // lines at the end went
  view.KeepTop();
  EXPECT_EQ(view.Top(), (TMemoRow{4, 0}));
  view.SetTop({3, 1});
  view.KeepTop();
  EXPECT_EQ(view.Top(), (TMemoRow{3, 1}));
}

TEST(MemoRows, ScrollingStopsWithTheLastRowAtTheBottom) {
  const struct {
    int top;
    long long n;
    int new_top;
  } cases[] = {
      {0, 3, 3},   {8, 5, 10}, {9, 5, 10}, {10, 1, 10},  {11, 5, 11},  // shown by a taller view
      {11, -2, 9}, {2, -5, 0}, {0, -1, 0}, {0, 100, 10},
  };
  for (const auto& c : cases) {
    TFakeRows rows;
    TMemoRowView view(rows);
    view.SetTop(rows.Row(c.top));
    view.Scroll(c.n);
    EXPECT_EQ(rows.Index(view.Top()), c.new_top) << c.top << " by " << c.n;
  }
}

TEST(MemoRows, APageKeepsTheCaretsRowInView) {
  const struct {
    int top;
    int caret;
    bool down;
    int new_top;
    int to;
    double margin = 0;
  } cases[] = {
      {0, 1, true, 4, 5},
      {8, 9, true, 10, 11},    // not past the last row at the bottom
      {10, 11, true, 10, 13},  // the end shown: to the last row
      {6, 8, false, 2, 4},
      {2, 3, false, 0, 1},   // up to the start
      {0, 2, false, 0, 0},   // the start shown: to the first row
      {0, 9, true, 10, 13},  // the caret brought into view first
      {13, 13, false, 9, 9},
      {12, 13, true, 12, 13},
      // The margin above the first row counts in the caret's height and in what fits.
      {0, 1, true, 3, 5, 0.5},
  };
  for (const auto& c : cases) {
    TFakeRows rows;
    rows.margin = c.margin;
    TMemoRowView view(rows);
    view.SetTop(rows.Row(c.top));
    const TMemoRow to = view.Page(rows.Row(c.caret), c.down, false);
    EXPECT_EQ(rows.Index(view.Top()), c.new_top) << c.top << " " << c.caret << " " << c.down;
    EXPECT_EQ(rows.Index(to), c.to) << c.top << " " << c.caret << " " << c.down;
  }
}

TEST(MemoRows, PagesInARowKeepTheHeightTheFirstBeganFrom) {
  const struct {
    bool down;
    bool again;
    int new_top;
    int to;
  } steps[] = {
      {true, false, 4, 6},  {true, true, 8, 10}, {true, true, 10, 12}, {true, true, 10, 13},
      {true, true, 10, 13}, {false, true, 6, 8}, {false, false, 2, 4},  // a new run: from where the
                                                                        // caret stands now
  };
  TFakeRows rows;
  TMemoRowView view(rows);
  TMemoRow caret = rows.Row(2);
  for (const auto& s : steps) {
    caret = view.Page(caret, s.down, s.again);
    EXPECT_EQ(rows.Index(view.Top()), s.new_top) << s.down << " " << s.again;
    EXPECT_EQ(rows.Index(caret), s.to) << s.down << " " << s.again;
  }
}

TEST(MemoRows, APageCountsTallRowsByTheirHeight) {
  TFakeRows rows;
  rows.heights[5] = 2.5;
  TMemoRowView view(rows);
  view.SetTop(rows.Row(4));
  // 4 and 5 fit, 6 does not.
  EXPECT_EQ(rows.Index(view.Page(rows.Row(4), true, false)), 6);
  EXPECT_EQ(rows.Index(view.Top()), 6);
  // Back from 6: 5 and 4 fill three and a half, 3 would not fit.
  EXPECT_EQ(rows.Index(view.Page(rows.Row(6), false, false)), 4);
  EXPECT_EQ(rows.Index(view.Top()), 4);
}

}  // namespace
