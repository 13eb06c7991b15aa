// Where the caret goes by the moves that need no screen: by a character, a word, to the start or
// the end of a line or of the whole text; and the word around a place, which a double click
// selects. A word is a run of letters, digits and underscores, of spaces, or of other characters.
#pragma once

#include <utility>

#include "platform/widgets/win32/memo/places.h"
#include "platform/widgets/win32/memo/text_place.h"

// A character is one UTF-16 unit or a surrogate pair.
TTextPlace NextChar(const TMemoPlaces& lines, TTextPlace at);
TTextPlace PrevChar(const TMemoPlaces& lines, TTextPlace at);
// To the start of the next word; from a line's end, to the next line's start.
TTextPlace NextWord(const TMemoPlaces& lines, TTextPlace at);
// To the start of this word or the one before; from a line's start, to the line before's end.
TTextPlace PrevWord(const TMemoPlaces& lines, TTextPlace at);
std::pair<TTextPlace, TTextPlace> WordAround(const TMemoPlaces& lines, TTextPlace at);
