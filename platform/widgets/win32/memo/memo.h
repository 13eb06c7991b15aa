// The multi-line text box on Windows: the project's own, drawn with GDI, so that a list of
// millions of lines is listed, shown and edited at once (the system's edit box takes a minute for
// ten thousand). Only the rows in view are drawn; the lines are not wrapped; Tab leaves it.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/widgets/deferred_work.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/win32/control.h"
#include "platform/widgets/win32/memo/line_store.h"

class TMemoWindow : public TWindowControl<TMemo>, private TDeferredWork {
 public:
  explicit TMemoWindow(TForm& owner);
  ~TMemoWindow() override;
  TMemoWindow(const TMemoWindow&) = delete;
  TMemoWindow& operator=(const TMemoWindow&) = delete;

  void SetProperty(const StreamProperty& property) override;
  TWindowHandle Handle() const override { return window_; }

  // The window procedure's work; the procedure itself stops what it raises.
  long long Message(TWindowHandle window, unsigned message, unsigned long long wparam,
                    long long lparam);

 private:
  friend class TMemoLines;
  // The lines added while a command ran are shown once it has ended.
  void Complete() override;
  void Paint();
  void Key(unsigned key);
  void Character(wchar_t c);
  void Click(int x, int y);
  void Scroll(long long rows);
  // After the caret moved: the view follows it, and the window shows the change.
  void CaretMoved();
  void PlaceCaret();
  size_t Rows() const;
  int ColumnAt(std::wstring_view line, int x) const;
  int XOf(std::wstring_view line, size_t column) const;

  TWindowHandle window_ = nullptr;
  void* font_ = nullptr;
  int row_height_ = 16;
  TLineStore lines_;
  size_t top_ = 0;                // the first line in view
  size_t line_ = 0, column_ = 0;  // the caret
  bool focused_ = false;
  bool deferred_ = false;  // registered as deferred work
};

inline TMemoWindow& WindowOf(TMemo& memo) {
  return static_cast<TMemoWindow&>(memo);
}
