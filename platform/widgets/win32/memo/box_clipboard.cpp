#include "platform/widgets/win32/memo/box_clipboard.h"

#include "platform/widgets/memo/text_out.h"
#include "platform/widgets/memo/text_store.h"
#include "platform/widgets/win32/memo/clipboard.h"
#include "platform/widgets/win32/memo/places.h"

void TBoxClipboard::Put(const TTextStore& store, std::ptrdiff_t pos, std::ptrdiff_t n) {
  const TTextPiece piece = store.Piece(pos, n);
  PutClipboardText(window_, WriteOut(piece, u"\r\n", nullptr), [&piece](wchar_t* out) {
    WriteOut(piece, u"\r\n", reinterpret_cast<char16_t*>(out));
  });
}

void TBoxClipboard::UseText(const std::function<void(std::u16string_view)>& use) {
  UseClipboardText(window_, [&use](std::wstring_view text) {
    if (!text.empty()) use(CoreText(text));
  });
}

bool TBoxClipboard::HasText() {
  return ClipboardHasText();
}
