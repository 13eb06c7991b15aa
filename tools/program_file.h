// A Windows program file (its headers, its sections, its resources) with its version changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The program file `file` with the text of `key` in its version resource set to `text`. The new
// resource goes at the end of the resource section, grown in whole pages of the file if need be;
// whatever follows the sections in the file (an installer's data) moves with the growth, so it
// keeps its alignment. Raises Exception for a file it cannot change that way.
std::vector<uint8_t> WithProgramVersionText(std::vector<uint8_t> file, const std::u16string& key,
                                            const std::u16string& text);
