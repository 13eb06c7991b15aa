// The root of the widget layer's classes, and the click event that binds a control to a
// handler method of its window.
#pragma once

class TForm;

class TObject {
 public:
  virtual ~TObject() = default;
};

// A handler method's entry: called on the window that owns the method, with the clicked control.
using TNotifyEntry = void (*)(TForm& self, TObject* Sender);

struct TNotifyEvent {
  TForm* self = nullptr;
  TNotifyEntry entry = nullptr;

  explicit operator bool() const { return self != nullptr && entry != nullptr; }
  void operator()(TObject* Sender) const { entry(*self, Sender); }
};
