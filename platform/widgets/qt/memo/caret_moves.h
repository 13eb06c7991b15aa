// Where the caret goes by each of its moves: by a character, a word, a row, a page, to the start
// or the end of a row, a line or the whole text.
#pragma once

#include <QtGlobal>

class TMemoDocument;
class TMemoLayout;
class TMemoView;

struct TCaretMoveContext {
  TMemoDocument& document;  // a move up or down keeps its column here
  const TMemoLayout& layout;
  TMemoView& view;  // a page scrolls the view with the caret
};

enum class TMoveKind { NextChar, PrevChar, Vertical, Other };

struct TCaretMove {
  // Where a caret at `pos` goes.
  qsizetype (*to)(const TCaretMoveContext& context, qsizetype pos);
  TMoveKind kind;
};

extern const TCaretMove kNextChar, kPrevChar, kNextWord, kPrevWord, kNextRow, kPrevRow, kRowStart,
    kRowEnd, kLineStart, kLineEnd, kNextPage, kPrevPage, kTextStart, kTextEnd;
