/*
 * Gathers reported handler names in one list, made at its first use.
 */
#include "tests/widget/click_recorder.h"

#include "mainwindow/click_probe.h"

std::vector<std::string>& RecordedClicks() {
  static std::vector<std::string> clicks;
  return clicks;
}

void NoteClick(const char* handler) {
  RecordedClicks().push_back(handler);
}
