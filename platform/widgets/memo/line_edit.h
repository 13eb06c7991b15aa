// Whether a change of a box's text stays within one line, from an observer's two calls around it:
// what the box laid out or measured of the other lines stays, and of that line what the change
// left as it was.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/widgets/memo/text_store.h"

struct TLineEdit {
  std::ptrdiff_t line = 0;
  std::ptrdiff_t offset = 0;  // in the line, where the change starts
  std::ptrdiff_t removed = 0, inserted = 0;
};

class TLineEditWatch {
 public:
  // On TextChanging.
  void Changing(const TTextStore& store, std::ptrdiff_t pos, std::ptrdiff_t removed);
  // On TextChanged: the change, if it stayed within its line and the text was as Changing saw
  // it. Lines appended at the end are told once the store has them, and are not.
  std::optional<TLineEdit> Changed(const TTextStore& store, std::ptrdiff_t pos,
                                   std::ptrdiff_t removed, std::ptrdiff_t inserted);

 private:
  std::ptrdiff_t line_ = 0, length_ = 0, lines_ = 0;
  bool within_ = false;
};
