// The word around a place, which a double click selects, by lines and columns.
#pragma once

#include <utility>

#include "platform/widgets/win32/memo/places.h"
#include "platform/widgets/win32/memo/text_place.h"

std::pair<TTextPlace, TTextPlace> WordAround(const TMemoPlaces& lines, TTextPlace at);
