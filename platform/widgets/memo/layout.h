// The laid-out lines of a text box: each line is laid out at the box's width when it is first
// needed, and a few hundred are kept, so only what is in view or near the caret costs layout.
#pragma once

#include <QString>
#include <QTextLayout>

#include <map>
#include <memory>

class QAbstractScrollArea;
class TMemoDocument;

// A row on the screen: a text line, or one of the rows its wrapping makes.
struct TMemoRow {
  qsizetype line = 0;
  int row = 0;
  auto operator<=>(const TMemoRow&) const = default;
};

class TMemoLayout {
 public:
  // Lays out the lines of `document` with the font and at the viewport width of `box`.
  TMemoLayout(const TMemoDocument& document, const QAbstractScrollArea& box)
      : document_(document), box_(box) {}

  const QTextLayout& Line(qsizetype line) const;
  // Forgets every laid-out line: the text, the width or the font changed.
  void Drop() const { layouts_.clear(); }

  TMemoRow RowOf(qsizetype pos) const;
  QTextLine RowLine(TMemoRow r) const;
  // The next or previous row on the screen; false at the end or the start of the text.
  bool Next(TMemoRow& r) const;
  bool Previous(TMemoRow& r) const;

  // Text being composed by an input method, shown at the caret until it is committed.
  void SetPreedit(const QString& text, int cursor);
  const QString& Preedit() const { return preedit_; }
  // Where the input method's cursor stands within the composed text.
  int PreeditCursor() const { return preedit_cursor_; }

 private:
  const TMemoDocument& document_;
  const QAbstractScrollArea& box_;
  QString preedit_;
  int preedit_cursor_ = 0;
  mutable std::map<qsizetype, std::unique_ptr<QTextLayout>> layouts_;
};
