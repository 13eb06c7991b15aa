#pragma once

// Lets a test build see which handler a click reached; the program's own build does nothing.
void NoteClick(const char* handler);
