/*
 * Connects the box's clipboard commands to the system clipboard, converting text on its way in.
 */
#include "platform/widgets/win32/memo/box_clipboard.h"

#include "platform/widgets/memo/text_store.h"
#include "platform/widgets/win32/memo/places.h"

void TBoxClipboard::Put(const TTextStore& store, std::ptrdiff_t pos, std::ptrdiff_t n) {
  own_.Put(window_, store.Piece(pos, n));
}

void TBoxClipboard::UseText(const std::function<void(std::u16string_view)>& use) {
  UseClipboardText(window_, [&use](std::wstring_view text) {
    // Empty text is not passed on, so `use` is then not called.
    if (!text.empty()) use(CoreText(text));
  });
}

bool TBoxClipboard::HasText() {
  return ClipboardHasText();
}
