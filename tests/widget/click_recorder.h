#pragma once

#include <string>
#include <vector>

// The handlers the window's clicks reached, in order.
std::vector<std::string>& RecordedClicks();
