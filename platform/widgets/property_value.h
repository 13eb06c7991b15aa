// The value of a stored property, of the type the property takes; Exception for another type.
#pragma once

#include <cstdint>
#include <string>

#include "platform/stream/component_stream.h"

int32_t IntegerValue(const StreamProperty& property);
const std::string& TextValue(const StreamProperty& property);
