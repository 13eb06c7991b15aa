// The system clipboard's text, as the text box uses it: wide characters, lines ended by CR LF.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/widgets/memo/text_store.h"

// Runs `use` on the clipboard's text while the clipboard is held open; not when it has none.
void UseClipboardText(void* window, const std::function<void(std::wstring_view)>& use);
bool ClipboardHasText();

// What a box put on the clipboard, kept while the clipboard still holds it: a paste of it shares
// its chunks instead of reading back the text written out for other programs.
class TOwnClipboardCopy {
 public:
  // Puts `piece` on the clipboard for `window`, lines ended by CR LF, and keeps it. While another
  // program holds the clipboard open nothing is put, as with the system's own edit box; memory
  // that cannot be had raises std::bad_alloc.
  void Put(void* window, TTextPiece piece);
  // The piece while the clipboard holds what Put put there: `window` still owns it and nobody has
  // put anything since; else null.
  const TTextPiece* Get(void* window) const;
  // Another program took the clipboard: the chunks go.
  void Forget();

 private:
  TTextPiece piece_;
  unsigned long sequence_ = 0;  // the clipboard's number of changes once the piece was put
  bool kept_ = false;
};
