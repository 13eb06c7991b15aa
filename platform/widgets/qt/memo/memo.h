// The multi-line text box: editable, wrapping at its width, without scroll bars; Tab leaves it.
// Its text lives in a compact store and only the lines in view are laid out, so a list of
// millions of lines costs about its characters and every key is answered at once. The box ties
// its parts together: the document, its layout, the view, the input and what assistive tools are
// told.
#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include <string_view>
#include <utility>

#include "platform/widgets/memo.h"
#include "platform/widgets/memo/document.h"
#include "platform/widgets/qt/control.h"
#include "platform/widgets/qt/memo/accessible_events.h"
#include "platform/widgets/qt/memo/input.h"
#include "platform/widgets/qt/memo/layout.h"
#include "platform/widgets/qt/memo/qt_text.h"
#include "platform/widgets/qt/memo/view.h"

class TMemoWidget : public TWidgetControl<QAbstractScrollArea, TMemo> {
 public:
  explicit TMemoWidget(QWidget* parent);

  void SetProperty(const StreamProperty& property) override;

  // The whole text, lines separated by "\n".
  QString Text() const { return QtMid(Store(), 0, Length()); }
  const TTextStore& Store() const { return document_.Store(); }
  std::uint64_t Revision() const { return document_.Revision(); }
  // The row on the screen that holds `pos`: where it starts and ends (before a line break).
  std::pair<qsizetype, qsizetype> RowAt(qsizetype pos) const;
  qsizetype Length() const { return document_.Store().Length(); }
  // Line breaks plus one.
  qsizetype LineCount() const { return document_.Store().LineCount(); }
  QString Mid(qsizetype pos, qsizetype n) const { return QtMid(Store(), pos, n); }
  qsizetype CaretPosition() const { return document_.Caret(); }
  qsizetype SelectionStart() const { return document_.SelectionStart(); }
  qsizetype SelectionEnd() const { return document_.SelectionEnd(); }
  QString SelectedText() const { return Mid(SelectionStart(), SelectionEnd() - SelectionStart()); }
  // Selects from `anchor` to `caret`; the view follows the caret.
  void Select(qsizetype anchor, qsizetype caret) { document_.Select(anchor, caret); }
  // One step the user can undo: [from, to) becomes `text`, the caret stands after it.
  void Replace(qsizetype from, qsizetype to, QStringView text) {
    document_.Edit(from, to, CoreView(text), TEditKind::Other);
  }
  // Where `pos` is drawn in the viewport; empty when it is out of view.
  QRect PositionRect(qsizetype pos) const { return view_.PositionRect(pos); }
  // The position nearest to a point of the viewport.
  qsizetype PositionAt(QPoint point) const { return view_.PositionAt(point); }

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
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dragLeaveEvent(QDragLeaveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void timerEvent(QTimerEvent* e) override;

 private:
  friend class TMemoLines;

  TMemoDocument document_;
  TMemoLayout layout_{document_, *this};
  TMemoView view_{*this, document_, layout_, [this] { updateMicroFocus(); }};
  TMemoInput input_{*this, document_, layout_, view_};
  TMemoAccessibleEvents accessible_events_{*this, document_};
};

inline TMemoWidget& WidgetOf(TMemo& memo) {
  return static_cast<TMemoWidget&>(memo);
}
