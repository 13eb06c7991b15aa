/*
 * Writes the handler's name and a newline straight to standard error, without stdio buffering; a
 * failed write is ignored.
 */
#include <unistd.h>

#include <cstring>

#include "mainwindow/click_probe.h"

void NoteClick(const char* handler) {
  [[maybe_unused]] ssize_t n = write(STDERR_FILENO, handler, std::strlen(handler));
  n = write(STDERR_FILENO, "\n", 1);
}
