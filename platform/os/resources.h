// Resources embedded in the executable, found by type and name without regard to letter case.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Types as the resource script names them: "RCDATA" for raw bytes, "ICON" for an icon group,
// given back as one icon file with all its images.
std::optional<std::vector<uint8_t>> ReadResource(std::string_view type, std::string_view name);

#ifdef QT_CORE_LIB
// The Qt widget layer takes them as Qt's byte array, until it takes the form above.
#include "platform/os/posix/qt_resources.h"
#endif
