// A text box's lines as its window description gives them: the property "Lines.Strings", a list of
// texts in 8-bit characters, one a line.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/stream/component_stream.h"

// The texts, in order; none when `property` is another one. A value that is no list of texts is
// an Exception.
std::optional<std::vector<std::string_view>> FormLines(const StreamProperty& property);
