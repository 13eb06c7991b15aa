// The readable text form of a window description, compiled into the component stream at build
// time:
//   object Name: TClass
//     Property = 16 | 'text' | Identifier | ( 'item' 'item' )
//     object Child: TClass ... end
//   end
#pragma once

#include <string_view>

#include "platform/widgets/component_stream.h"

// Raises Exception with the line number for text it cannot read.
StreamComponent ParseFormText(std::string_view text);
