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
// its chunks instead of reading back the text written out for other programs, and the text is
// written out only when a program asks for it. The piece stays what was copied whatever the box
// does after.
class TOwnClipboardCopy {
 public:
  // Offers text on the clipboard for `window` and keeps `piece` for it. While another program
  // holds the clipboard open nothing is put, as with the system's own edit box.
  void Put(void* window, TTextPiece piece);
  // The piece while the clipboard holds what Put put there: `window` still owns it and nobody has
  // put anything since; else null.
  const TTextPiece* Get(void* window) const;
  // A program reads the text (WM_RENDERFORMAT): the piece, lines ended by CR LF, goes into the
  // clipboard it holds open. Memory that cannot be had raises std::bad_alloc.
  void Render();
  // The box goes away (WM_RENDERALLFORMATS): the text stays on the clipboard after it, if the
  // clipboard is still `window`'s.
  void RenderAll(void* window);
  // Another program took the clipboard: the chunks go.
  void Forget();

 private:
  TTextPiece piece_;
  unsigned long sequence_ = 0;  // the clipboard's number of changes once the piece was put
  bool kept_ = false;
};
