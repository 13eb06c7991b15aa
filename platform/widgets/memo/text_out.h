// A stretch of a text box's text as another program takes it (the clipboard, a drop): each line
// break written as the system wants it, CR LF on Windows.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/widgets/memo/text_store.h"

// Into `out` unless it is null; the length either way, so that the room can be had first.
size_t WriteOut(const TTextPiece& piece, std::u16string_view line_break, char16_t* out);
