// A text box's lines as its window description gives them: the property "Lines.Strings", a list of
// texts in 8-bit characters, one a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stream/component_stream.h"

// The texts, in order; none when `property` is another one. A value that is no list of texts is
// an Exception.
std::optional<std::vector<std::string_view>> FormLines(const StreamProperty& property);
// The texts as the box's text: their 8-bit characters read as Latin-1, each a line.
std::u16string FormText(const std::vector<std::string_view>& lines);
