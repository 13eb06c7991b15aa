// Room after the end of a text box's text that new lines are written into in place, without a
// call: the platform's side opens it, and counts what was written before anything reads the text
// or changes it. Closed, it is empty and every line takes the call.
#pragma once

struct TLineRoom {
  char* next = nullptr;
  char* end = nullptr;
};
