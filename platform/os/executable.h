#pragma once

#include <string>

// The full path of the running executable, as the system reports it ("" if it cannot tell).
std::string ExecutablePath();
