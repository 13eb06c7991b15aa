#include "platform/widgets/win32/memo/clipboard.h"

#include <windows.h>

#include <cwchar>
#include <new>
#include <utility>

#include "platform/widgets/memo/text_out.h"

namespace {

class TOpenClipboard {
 public:
  explicit TOpenClipboard(void* window) : open_(OpenClipboard(static_cast<HWND>(window))) {}
  ~TOpenClipboard() {
    if (open_) CloseClipboard();
  }
  TOpenClipboard(const TOpenClipboard&) = delete;
  TOpenClipboard& operator=(const TOpenClipboard&) = delete;
  bool IsOpen() const { return open_; }

 private:
  bool open_;
};

// Memory for the clipboard, freed unless the clipboard took it.
class TGlobal {
 public:
  explicit TGlobal(size_t bytes) : memory_(GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    if (memory_ == nullptr) throw std::bad_alloc();
  }
  ~TGlobal() {
    if (memory_ != nullptr) GlobalFree(memory_);
  }
  TGlobal(const TGlobal&) = delete;
  TGlobal& operator=(const TGlobal&) = delete;
  HGLOBAL Get() const { return memory_; }
  void Release() { memory_ = nullptr; }

 private:
  HGLOBAL memory_;
};

class TLocked {
 public:
  explicit TLocked(HGLOBAL memory) : memory_(memory), data_(GlobalLock(memory)) {}
  ~TLocked() {
    if (data_ != nullptr) GlobalUnlock(memory_);
  }
  TLocked(const TLocked&) = delete;
  TLocked& operator=(const TLocked&) = delete;
  wchar_t* Text() const { return static_cast<wchar_t*>(data_); }

 private:
  HGLOBAL memory_;
  void* data_;
};

// `piece` with CR LF, written straight into the clipboard's memory, onto the clipboard its caller
// holds open.
void SetClipboardText(const TTextPiece& piece) {
  const size_t n = WriteOut(piece, u"\r\n", nullptr);
  TGlobal memory((n + 1) * sizeof(wchar_t));
  {
    const TLocked locked(memory.Get());
    if (locked.Text() == nullptr) throw std::bad_alloc();
    WriteOut(piece, u"\r\n", reinterpret_cast<char16_t*>(locked.Text()));
    locked.Text()[n] = L'\0';
  }
  if (SetClipboardData(CF_UNICODETEXT, memory.Get()) != nullptr) memory.Release();
}

}  // namespace

void UseClipboardText(void* window, const std::function<void(std::wstring_view)>& use) {
  const TOpenClipboard clipboard(window);
  if (!clipboard.IsOpen()) return;
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (data == nullptr) return;
  const TLocked locked(data);
  if (locked.Text() == nullptr) return;
  // The text ends at its first null, or with the memory when a program left none.
  const size_t room = GlobalSize(data) / sizeof(wchar_t);
  const wchar_t* end = std::wmemchr(locked.Text(), L'\0', room);
  use(std::wstring_view(locked.Text(), end != nullptr ? end - locked.Text() : room));
}

bool ClipboardHasText() {
  return IsClipboardFormatAvailable(CF_UNICODETEXT) != 0;
}

void TOwnClipboardCopy::Put(void* window, TTextPiece piece) {
  Forget();
  {
    const TOpenClipboard clipboard(window);
    if (!clipboard.IsOpen() || !EmptyClipboard()) return;
    // No memory: the system asks the window for the text when a program reads it.
    SetClipboardData(CF_UNICODETEXT, nullptr);
  }
  // Read once the clipboard is closed again: emptying it and offering the text each counted.
  sequence_ = GetClipboardSequenceNumber();
  piece_ = std::move(piece);
  kept_ = true;
}

void TOwnClipboardCopy::Render() {
  if (!kept_) return;
  const bool current = GetClipboardSequenceNumber() == sequence_;
  SetClipboardText(piece_);
  // The text written out is still the box's copy, whether or not the system counted it a change.
  if (current) sequence_ = GetClipboardSequenceNumber();
}

void TOwnClipboardCopy::RenderAll(void* window) {
  const TOpenClipboard clipboard(window);
  if (clipboard.IsOpen() && GetClipboardOwner() == static_cast<HWND>(window)) Render();
}

const TTextPiece* TOwnClipboardCopy::Get(void* window) const {
  if (!kept_ || GetClipboardOwner() != static_cast<HWND>(window) ||
      GetClipboardSequenceNumber() != sequence_)
    return nullptr;
  return &piece_;
}

void TOwnClipboardCopy::Forget() {
  piece_ = TTextPiece();
  kept_ = false;
}
