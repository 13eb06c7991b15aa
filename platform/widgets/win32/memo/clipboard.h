// The system clipboard's text, as the text box uses it: wide characters, lines ended by CR LF.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// Puts `n` characters on the clipboard, written by `write` straight into the clipboard's memory,
// for `window`. While another program holds the clipboard open nothing is put, as with the
// system's own edit box; memory that cannot be had raises std::bad_alloc.
void PutClipboardText(void* window, size_t n, const std::function<void(wchar_t*)>& write);
// Runs `use` on the clipboard's text while the clipboard is held open; not when it has none.
void UseClipboardText(void* window, const std::function<void(std::wstring_view)>& use);
bool ClipboardHasText();
