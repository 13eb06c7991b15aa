// The readable form of a window description (files *.chartwin), compiled into the component
// stream at build time. One record, the window, holding its properties and then its child
// records, each in stored order:
//
//   Form1 TForm1 {            # component name, class name, then the record's body
//     Left 305                # integer: decimal, 32-bit, stored in the narrowest type
//     Caption "Form1"         # text: 8-bit bytes on one line; \" and \\ stand for " and \ .
//     OnClick @Form1Click     # identifier: names a handler method
//     Lines.Strings ["a" 1]   # list of values
//     Button1 TButton { }     # child record, after the properties
//   }
//
// Names are letters, digits, "_" and "."; "#" starts a comment that runs to the end of the line.
#pragma once

#include <string_view>

#include "platform/stream/component_stream.h"

// Raises Exception naming the line of the first fault in the text.
StreamComponent ParseFormText(std::string_view text);
