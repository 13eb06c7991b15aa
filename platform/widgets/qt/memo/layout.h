// The laid-out lines of a text box: each line is laid out at the box's width when it is first
// needed, and a few hundred are kept, so only what is in view or near the caret costs layout. A
// long line is laid out in spans of a few thousand characters, each starting at one of its rows,
// so that only the spans in view are laid out in full and an edit lays out again only the spans
// from the edit on.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QTextLayout>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/widgets/memo/row_view.h"
#include "platform/widgets/qt/memo/view_metrics.h"

class TMemoDocument;

// A stretch of a line laid out alone: positions in `layout` count from `offset` in the line.
struct TMemoSpan {
  const QTextLayout* layout = nullptr;
  qsizetype offset = 0;
  int first_row = 0;  // the line's row that is the span's first
  bool last = true;   // the line ends with it
};

// Answers the view's questions in the viewport's pixels.
class TMemoLayout final : public TMemoRowSource {
 public:
  // Lays out the lines of `document` with the font and at the viewport width of `box`.
  TMemoLayout(const TMemoDocument& document, const QAbstractScrollArea& box)
      : document_(document), box_(box) {}

  std::ptrdiff_t LineCount() const override;
  // Rows of the line, with its spans.
  std::ptrdiff_t RowCount(std::ptrdiff_t line) const override;
  double RowHeight(TMemoRow r) const override { return RowLine(r).height(); }
  double ViewHeight() const override { return box_.viewport()->height(); }
  double TopMargin() const override { return kMemoMargin; }
  size_t SpanCount(qsizetype line) const;
  TMemoSpan Span(qsizetype line, size_t i) const;
  // The span that holds the line's position `offset`: a row's start belongs to the span that
  // begins with it, the line's end to the last span.
  size_t SpanAt(qsizetype line, qsizetype offset) const;
  // The span that holds the line's row `row`.
  size_t SpanOfRow(qsizetype line, int row) const;
  // Forgets every laid-out line: the text, the width or the font changed.
  void Drop() const { lines_.clear(); }
  // `removed` characters of `line` at its position `offset` became `inserted` others, and no line
  // break came or went: the other lines, and the spans well before the change, stay as they were
  // laid out, and so do those after it once its rows start again as they did.
  void LineChanged(qsizetype line, qsizetype offset, qsizetype removed, qsizetype inserted) const;

  TMemoRow RowOf(qsizetype pos) const;
  QTextLine RowLine(TMemoRow r) const;
  // Where the positions of RowLine(r) count from, in its line.
  qsizetype RowBase(TMemoRow r) const;

  // Text being composed by an input method, shown at the caret until it is committed.
  void SetPreedit(const QString& text, int cursor);
  const QString& Preedit() const { return preedit_; }
  // Where the input method's cursor stands within the composed text.
  int PreeditCursor() const { return preedit_cursor_; }

 private:
  struct Line {
    qsizetype length = 0;
    // Where each span known so far starts, and the line's rows before it; the spans are all
    // known once `complete`.
    std::vector<qsizetype> starts{0};
    std::vector<int> rows_before{0};
    int rows = 0;  // of the line, once complete
    bool complete = false;
    std::map<size_t, std::unique_ptr<QTextLayout>> layouts;  // spans laid out in full
    // After an edit, the spans that began after it, as they were: where each started and the
    // line's rows before it, and all its rows; their text is now `moved` further on, from
    // `same_from`. `next` is the first not yet tried.
    struct Before {
      std::vector<qsizetype> starts;
      std::vector<int> rows_before;
      int rows = 0;
      qsizetype moved = 0, same_from = 0;
      size_t next = 0;
    };
    std::optional<Before> before;
  };
  Line& LineAt(qsizetype line) const;
  // The start of the span after the one that starts at `from`, and the rows from `from` to it;
  // nothing when the rest of the line, `length` long, is one span.
  struct NextStart {
    qsizetype start = 0;
    int rows_before = 0;
  };
  std::optional<NextStart> SpanAfter(qsizetype line, qsizetype from, qsizetype length) const;
  // Tries the spans before the edit: true once a row starts again where one of them did, the
  // line complete with the rest of them; else it may have found the next span.
  bool Resume(qsizetype line, Line& l) const;
  // Finds the start of every span of the line.
  void Complete(qsizetype line, Line& l) const;
  const QTextLayout& SpanLayout(qsizetype line, Line& l, size_t i) const;
  std::unique_ptr<QTextLayout> LayOut(qsizetype line, qsizetype from, qsizetype n) const;

  const TMemoDocument& document_;
  const QAbstractScrollArea& box_;
  QString preedit_;
  int preedit_cursor_ = 0;
  mutable std::map<qsizetype, Line> lines_;
};
