// What assistive tools read of a text box, the same for every system's bridge: pieces of the text
// in whole characters (never half of a pair of UTF-16 halves), the value bounded as
// memo/accessible_bounds.h says, and the part of a change that an event carries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/widgets/memo/text_store.h"

struct TTextSpan {
  std::ptrdiff_t start = 0;
  std::ptrdiff_t end = 0;
  std::ptrdiff_t Length() const { return end - start; }
  bool operator==(const TTextSpan&) const = default;
};

// The character at `pos`, both halves of a pair also from between them; empty at the end.
TTextSpan CharacterAt(const TTextStore& store, std::ptrdiff_t pos);
// [start, end) within the text, widened where an end falls between the halves of a pair.
TTextSpan WholeCharacters(const TTextStore& store, std::ptrdiff_t start, std::ptrdiff_t end);
// What an event tells of the `n` characters at `pos`: from their start up to the bound, ending
// before a pair the bound would cut.
TTextSpan ToldChange(const TTextStore& store, std::ptrdiff_t pos, std::ptrdiff_t n);

// The text box's value: the whole text while it fits the bound, else the lines in view, which
// follow the caret; each line break written as the system's tools read one. Made again only after
// the text changed, or for a long text after the view moved.
class TAccessibleValue {
 public:
  explicit TAccessibleValue(std::u16string_view line_break) : line_break_(line_break) {}

  // Of `store` at `revision` (TMemoDocument::Revision), `top` and `bottom` the first and the last
  // line in view.
  const std::u16string& Of(const TTextStore& store, std::uint64_t revision, std::ptrdiff_t top,
                           std::ptrdiff_t bottom);
  // Lets go of the text.
  void Clear();

 private:
  std::u16string line_break_;
  std::u16string value_;
  bool made_ = false;
  bool whole_ = false;
  std::uint64_t revision_ = 0;
  std::ptrdiff_t top_ = 0;
  std::ptrdiff_t bottom_ = 0;
};
