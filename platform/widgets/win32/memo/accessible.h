// What assistive tools read of the text box on Windows: an object of its own (editable text,
// named after the control, its text as its value, its state and place), and the events that tell
// them of a change of the text and of the caret; and the caret, the system's (the box makes one
// whenever it has the focus), as an object of its own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/widgets/memo/document.h"
#include "platform/widgets/win32/com_ptr.h"

class TControl;
class TMemoAccessibleObject;
class TMemoCaretObject;

// What the tools are told of, which the box gives: the text, the caret, the first line in view
// and how many rows the view shows.
class TMemoView {
 public:
  virtual const TMemoDocument& Document() const = 0;
  virtual size_t CaretLine() const = 0;
  virtual size_t CaretColumn() const = 0;
  virtual size_t TopLine() const = 0;
  virtual size_t RowsInView() const = 0;

 protected:
  ~TMemoView() = default;
};

class TMemoAccessible {
 public:
  TMemoAccessible(const TControl& box, const TMemoView& view);
  // The object stays as long as a tool holds it, cut off from the box.
  ~TMemoAccessible();
  TMemoAccessible(const TMemoAccessible&) = delete;
  TMemoAccessible& operator=(const TMemoAccessible&) = delete;

  // The reply to WM_GETOBJECT: the box's own objects for its client area and its caret; 0 leaves
  // the others (the window) to the system.
  long long Answer(unsigned long long wparam, long long lparam);
  // Tells the tools of a change of the text and of the caret's place since the last time.
  void Update() noexcept;

  // Updates once the message it is made for has been handled.
  class TWatch {
   public:
    explicit TWatch(TMemoAccessible& accessible) : accessible_(accessible) {}
    ~TWatch() { accessible_.Update(); }
    TWatch(const TWatch&) = delete;
    TWatch& operator=(const TWatch&) = delete;

   private:
    TMemoAccessible& accessible_;
  };

 private:
  const TControl& box_;
  const TMemoView& view_;
  TComPtr<TMemoAccessibleObject> object_;
  TComPtr<TMemoCaretObject> caret_;
  uint64_t revision_;
  size_t line_, column_, top_;
};
