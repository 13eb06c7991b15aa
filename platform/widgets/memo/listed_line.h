// How the bar chart's lines join a text box's text, the same on every system: a listed line goes
// to the very end, wherever the caret is, on a line of its own, and a line break follows it. When
// the text's last line holds something (typed there, say) a break comes first; an empty text, or
// one that ends with a break, takes the line as it is.
//
// `Text` is the box's own store, with
//   bool LastLineEmpty() const;             // an empty text, or one ending with a break
//   void AppendBreak();
//   void AppendLineAndBreak(std::string_view line);
// A template, so that the store's own appending stays inline.
#pragma once

#include <string_view>

template <class Text>
void AppendListedLine(Text& text, std::string_view line) {
  if (!text.LastLineEmpty()) text.AppendBreak();
  text.AppendLineAndBreak(line);
}
