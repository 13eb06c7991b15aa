// What a person does in the text box: keys, the mouse, drag and drop, input methods, the context
// menu. One table of key bindings decides both which keys the box claims from the window's
// shortcuts and what each key does.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPoint>
#include <QVariant>

#include <optional>
#include <utility>

#include "platform/widgets/memo/commands.h"
#include "platform/widgets/memo/document.h"
#include "platform/widgets/memo/pointer_selection.h"
#include "platform/widgets/qt/memo/caret_moves.h"
#include "platform/widgets/qt/memo/clipboard_text.h"
#include "platform/widgets/qt/memo/layout.h"
#include "platform/widgets/qt/memo/qt_text.h"
#include "platform/widgets/qt/memo/view.h"

class QAbstractScrollArea;
class QContextMenuEvent;
class QDragMoveEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

class TMemoInput {
 public:
  TMemoInput(QAbstractScrollArea& box, TMemoDocument& document, TMemoLayout& layout,
             TMemoView& view)
      : box_(box), document_(document), layout_(layout), view_(view) {}
  TMemoInput(const TMemoInput&) = delete;
  TMemoInput& operator=(const TMemoInput&) = delete;

  // Whether the box handles the key itself, so that no shortcut of the window takes it.
  bool Claims(const QKeyEvent& e) const;
  void KeyPress(QKeyEvent& e);
  void InputMethod(QInputMethodEvent& e);
  // None for a query the box leaves to its base class.
  std::optional<QVariant> InputMethodQuery(Qt::InputMethodQuery query) const;
  void MousePress(const QMouseEvent& e);
  void MouseMove(const QMouseEvent& e);
  void MouseRelease(const QMouseEvent& e);
  void MouseDoubleClick(const QMouseEvent& e);
  void ContextMenu(const QContextMenuEvent& e);
  // A drag over the box, from the box itself or from another program; entering is a move too.
  void DragMove(QDragMoveEvent& e);
  void DragLeave();
  void Drop(QDropEvent& e);
  // False for a timer that is not the input's.
  bool Timer(int timer_id);

  // What a key or the menu asks; a selecting move and Select All also put the selection in the
  // selection buffer, where the window system has one.
  void Run(TMemoCommand command);
  void Copy(bool to_selection_buffer);
  void Paste(bool from_selection_buffer);

 private:
  // The pointer's selection follows the pointer at `point`.
  void SelectTo(QPoint point);
  // The selection goes out as the text of a drag; moved elsewhere, it leaves the box.
  void StartDrag();
  // While the pointer is where the view must scroll, the timer scrolls it again and again.
  void AutoScrollWhile(bool needed);
  int DragScrollDirection(QPoint point) const;

  // Words as Qt's boundaries find them.
  class TWords final : public TMemoWords {
   public:
    explicit TWords(const TMemoDocument& document) : document_(document) {}
    std::pair<std::ptrdiff_t, std::ptrdiff_t> WordAt(std::ptrdiff_t pos) const override;

   private:
    const TMemoDocument& document_;
  };

  QAbstractScrollArea& box_;
  TMemoDocument& document_;
  TMemoLayout& layout_;
  TMemoView& view_;
  TQtBoundaries boundaries_{document_, layout_, view_};
  TQtClipboard clipboard_{false};
  TQtClipboard selection_buffer_{true};
  TMemoCommands commands_{document_, boundaries_, clipboard_};
  TWords words_{document_};
  TMemoPointer pointer_{document_, words_};
  QElapsedTimer double_click_;
  QPoint double_click_at_;
  QPoint press_at_;
  QBasicTimer auto_scroll_;
  // Where the pointer was last seen while selecting or dragging over the box, in the viewport.
  QPoint pointer_at_;
  bool dragging_over_ = false;
};
