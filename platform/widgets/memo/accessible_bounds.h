// How much of a text box's text assistive tools are handed at once, the same on every system, so
// that no question and no event copies a list of millions of lines: the rest they read by
// offsets.
#pragma once

#include <cstddef>

// Up to this many characters the value is the whole text; a longer one is given as the lines in
// view, which follow the caret.
inline constexpr size_t kAccessibleWholeText = 65536;

// A text event carries what was inserted or removed, up to this many characters of it.
inline constexpr size_t kAccessibleChangeText = 65536;
