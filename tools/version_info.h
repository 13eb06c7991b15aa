// A program's version resource, the block Explorer reads a file's description from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The version resource `info` with the text of `key` set to `text` in each of its string tables;
// every other block is kept as it was. Raises Exception for a block that does not add up, or for
// a resource without the key.
std::vector<uint8_t> WithVersionText(const std::vector<uint8_t>& info, const std::u16string& key,
                                     const std::u16string& text);
