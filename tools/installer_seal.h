// The seal of an installer's program file: the installer, and the uninstaller made from it,
// check at start that the file from its 513th byte to the last four has the CRC-32 the last four
// bytes hold, which every change of the file's resources breaks.
#pragma once

#include <cstdint>
#include <vector>

// Whether `file` ends in such a seal.
bool IsSealed(const std::vector<uint8_t>& file);

// Writes the seal of `file` as it is now into its last four bytes.
void Seal(std::vector<uint8_t>& file);
