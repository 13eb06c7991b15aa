// The multi-line text box: editable, wrapping at its width, without scroll bars; Tab leaves it.
// Its text lives in a compact store and only the lines in view are laid out, so a list of
// millions of lines costs about its characters and every key is answered at once.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <QTextLayout>

#include <map>
#include <memory>
#include <string_view>

#include "platform/widgets/control.h"
#include "platform/widgets/deferred_work.h"
#include "platform/widgets/memo/edit_history.h"
#include "platform/widgets/memo/text_store.h"

class TMemo;

// The text box's lines.
class TMemoLines {
 public:
  explicit TMemoLines(TMemo& memo) : memo_(memo) {}
  // A new last line, at the very end of the text wherever the caret is, on a line of its own.
  void Append(std::string_view line);

 private:
  TMemo& memo_;
};

class TMemo : public QAbstractScrollArea, public TControl, private TDeferredWork {
 public:
  static const TControlClass Class;
  explicit TMemo(QWidget* parent);
  ~TMemo() override;

  void SetProperty(const StreamProperty& property) override;
  TMemoLines Lines() { return TMemoLines(*this); }

  // The whole text, lines separated by "\n".
  QString Text() const { return store_.Text(); }
  qsizetype Length() const { return store_.Length(); }
  // Line breaks plus one.
  qsizetype LineCount() const { return store_.LineCount(); }
  QString Mid(qsizetype pos, qsizetype n) const { return store_.Mid(pos, n); }
  qsizetype CaretPosition() const { return caret_; }
  qsizetype AnchorPosition() const { return anchor_; }
  qsizetype SelectionStart() const { return std::min(anchor_, caret_); }
  qsizetype SelectionEnd() const { return std::max(anchor_, caret_); }
  QString SelectedText() const;
  // Selects from `anchor` to `caret`; the view follows the caret.
  void Select(qsizetype anchor, qsizetype caret);
  // One step the user can undo: [from, to) becomes `text`, the caret stands after it.
  void Replace(qsizetype from, qsizetype to, QStringView text);
  // Where `pos` is drawn in the viewport; empty when it is out of view.
  QRect PositionRect(qsizetype pos) const;
  // The position nearest to a point of the viewport.
  qsizetype PositionAt(QPoint point) const;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void timerEvent(QTimerEvent* e) override;

 private:
  friend class TMemoLines;
  // A row on the screen: a text line, or one of the rows its wrapping makes.
  struct Row {
    qsizetype line = 0;
    int row = 0;
    auto operator<=>(const Row&) const = default;
  };
  enum class Move {
    NextChar,
    PrevChar,
    NextWord,
    PrevWord,
    NextRow,
    PrevRow,
    RowStart,
    RowEnd,
    LineStart,
    LineEnd,
    NextPage,
    PrevPage,
    TextStart,
    TextEnd,
  };

  // Text and caret.
  void SetText(const QString& text);
  // Appended lines are in the text at once; the view and the accessibility clients learn of them
  // once the command is done, before the window is next painted or any dialog opens.
  void Complete() override;
  void Flush();
  void ApplyEdit(qsizetype pos, qsizetype removed, QStringView inserted);
  void Edit(qsizetype from, qsizetype to, QStringView text, TEditHistory::Kind kind);
  void Undo();
  void Redo();
  void InsertTyped(const QString& text, TEditHistory::Kind kind);
  void DeleteBy(Move move);
  void MoveCaret(Move move, bool select);
  qsizetype Moved(qsizetype pos, Move move);
  void SetCaret(qsizetype pos, bool select);
  void Copy(bool to_selection_buffer);
  void Paste(bool from_selection_buffer);
  void TextChanged(qsizetype pos, const QString& removed, qsizetype inserted);
  void CaretChanged();
  void RestartBlink();

  // Layout and view.
  QTextLayout& Layout(qsizetype line) const;
  void DropLayouts() const { layouts_.clear(); }
  Row RowOf(qsizetype pos) const;
  QTextLine LineOf(Row r) const;
  bool Next(Row& r) const;
  bool Previous(Row& r) const;
  // The viewport's y of a row's top, walking from the top row; false when out of view.
  bool RowTop(Row r, qreal& y) const;
  qreal TopMargin() const;
  void EnsureCaretVisible();
  void ScrollRows(int rows);
  int RowsPerPage() const;
  qreal CaretX() const;

  TTextStore store_;
  TEditHistory history_;
  qsizetype caret_ = 0;
  qsizetype anchor_ = 0;
  qreal wanted_x_ = -1;  // the column Up and Down keep, -1 for the caret's own
  Row top_;
  QString preedit_;
  int preedit_cursor_ = 0;
  bool caret_on_ = true;
  bool selecting_ = false;
  bool pending_ = false;
  qsizetype appended_from_ = 0;
  QBasicTimer blink_;
  mutable std::map<qsizetype, std::unique_ptr<QTextLayout>> layouts_;
};
