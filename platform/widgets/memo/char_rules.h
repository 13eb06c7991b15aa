// Boundaries that need no layout, for a system that has no rules of its own: a character is a
// code point, and a word a run of letters, digits and underscores, of spaces, or of other
// characters, never across a line's end.
#pragma once

#include <cstddef>
#include <utility>

class TTextStore;

std::ptrdiff_t NextCodePoint(const TTextStore& store, std::ptrdiff_t pos);
std::ptrdiff_t PrevCodePoint(const TTextStore& store, std::ptrdiff_t pos);
// To the start of the next word; from a line's end, to the next line's start.
std::ptrdiff_t NextWordStart(const TTextStore& store, std::ptrdiff_t pos);
// To the start of this word or the one before; from a line's start, to the line before's end.
std::ptrdiff_t PrevWordStart(const TTextStore& store, std::ptrdiff_t pos);
// The word around `pos`, or at a line's end the one that ends there; empty on an empty line.
std::pair<std::ptrdiff_t, std::ptrdiff_t> WordAround(const TTextStore& store, std::ptrdiff_t pos);
