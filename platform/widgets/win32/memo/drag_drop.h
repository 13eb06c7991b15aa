// The text box's drag and drop through OLE: the box as a drop target of text (CF_UNICODETEXT)
// from other programs and from itself, and as the source of a drag of its selection. The
// system's calls on the objects are a catch point: nothing raised crosses them, it is reported
// as a window procedure's failure is.
#pragma once

#include <string_view>

#include "platform/widgets/memo/text_store.h"
#include "platform/widgets/win32/com_ptr.h"
#include "platform/widgets/win32/control.h"

// What the box does as a drag goes over it; the points are in its client area.
class TMemoDropSite {
 public:
  virtual void DragOver(int x, int y) = 0;
  virtual void DragLeave() = 0;
  // `text` with the system's line breaks; `copy` when the drop keeps the text where it came from.
  virtual void Drop(int x, int y, std::wstring_view text, bool copy) = 0;

 protected:
  ~TMemoDropSite() = default;
};

class TMemoDropTarget;

// The window takes drops while this lives: OLE is started for the thread, the window registered,
// and revoked again before the window goes.
class TMemoDropRegistration {
 public:
  TMemoDropRegistration(TWindowHandle window, TMemoDropSite& site);
  ~TMemoDropRegistration();
  TMemoDropRegistration(const TMemoDropRegistration&) = delete;
  TMemoDropRegistration& operator=(const TMemoDropRegistration&) = delete;

 private:
  TWindowHandle window_;
  TComPtr<TMemoDropTarget> target_;
};

// The box's own drag of `text` until it is dropped or given up: the drop's effect.
enum class TDragDone { None, Copied, Moved };
TDragDone DragText(TTextPiece text);
