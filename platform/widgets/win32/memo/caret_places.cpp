#include "platform/widgets/win32/memo/caret_places.h"

#include "platform/widgets/memo/char_rules.h"

std::pair<TTextPlace, TTextPlace> WordAround(const TMemoPlaces& lines, TTextPlace at) {
  const auto [from, to] = WordAround(lines.Store(), lines.OffsetOf(at));
  return {lines.PlaceOf(from), lines.PlaceOf(to)};
}
