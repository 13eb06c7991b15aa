/*
 * Changes one text in a version resource by parsing the bytes into a tree of blocks, editing the
 * tree and writing it out anew. Read and Write walk the same layout recursively, so a longer or
 * shorter text needs no patching of the lengths and padding around it. Alignment is counted from
 * the start of the buffer, which is why the root block has to begin at offset 0.
 */
#include "tools/version_info.h"

#include "errors/exceptions.h"

namespace {

// A block: its length, its value's length, its kind (1: text), its key, its value and the blocks
// inside it, each starting at a multiple of four bytes.
struct Block {
  uint16_t type = 0;
  std::u16string key;
  std::vector<uint8_t> value;
  // In UTF-16 units where type is 1, in bytes otherwise; kept as read, so an untouched block is
  // written with the same count.
  uint16_t value_length = 0;
  std::vector<Block> children;
};

// Rounds up to a multiple of four: 5 gives 8, 8 stays 8.
size_t Aligned(size_t n) {
  return (n + 3) & ~size_t{3};
}

uint16_t Word(const std::vector<uint8_t>& bytes, size_t at) {
  if (at + 2 > bytes.size()) throw Exception("the version resource ends inside a block");
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

Block Read(const std::vector<uint8_t>& bytes, size_t at, size_t end) {
  const size_t length = Word(bytes, at);
  // The minimum of 6 covers the three header words and also makes the parent's loop advance; a
  // length of 0 would leave it on the same child forever.
  if (length < 6 || at + length > end) throw Exception("a version block overruns its parent");
  const size_t stop = at + length;
  Block block;
  block.value_length = Word(bytes, at + 2);
  block.type = Word(bytes, at + 4);
  size_t p = at + 6;
  for (;;) {
    if (p + 2 > stop) throw Exception("a version block's key is not ended");
    const char16_t c = static_cast<char16_t>(Word(bytes, p));
    p += 2;
    if (c == 0) break;
    block.key += c;
  }
  p = Aligned(p);
  // A text value of length 5 takes 10 bytes, a binary one 5.
  const size_t value_bytes = block.type == 1 ? size_t{block.value_length} * 2 : block.value_length;
  if (p + value_bytes > stop) throw Exception("a version block's value overruns it");
  block.value.assign(bytes.begin() + static_cast<std::ptrdiff_t>(p),
                     bytes.begin() + static_cast<std::ptrdiff_t>(p + value_bytes));
  p = Aligned(p + value_bytes);
  while (p < stop) {
    block.children.push_back(Read(bytes, p, stop));
    // Steps by the child's own length, which leaves out the padding behind it; the rounding may
    // pass stop after the last child, which ends the loop.
    p = Aligned(p + Word(bytes, p));
  }
  return block;
}

void PutWord(std::vector<uint8_t>& out, size_t at, size_t word) {
  if (word > 0xFFFF) throw Exception("a version block grows past 64 KiB");
  out[at] = static_cast<uint8_t>(word);
  out[at + 1] = static_cast<uint8_t>(word >> 8);
}

void Write(const Block& block, std::vector<uint8_t>& out) {
  const size_t at = out.size();
  out.resize(at + 6);
  PutWord(out, at + 2, block.value_length);
  PutWord(out, at + 4, block.type);
  for (const char16_t c : block.key) {
    out.push_back(static_cast<uint8_t>(c));
    out.push_back(static_cast<uint8_t>(c >> 8));
  }
  out.insert(out.end(), 2, 0);
  out.resize(Aligned(out.size()));
  out.insert(out.end(), block.value.begin(), block.value.end());
  for (const Block& child : block.children) {
    out.resize(Aligned(out.size()));
    Write(child, out);
  }
  // The length is known only once the value and children are out, so it fills the gap left at the
  // start. Padding goes in before each child, so none is counted after the last.
  PutWord(out, at, out.size() - at);
}

// Sets the text in every string table (StringFileInfo, then one table per language) holding key.
int SetText(Block& root, const std::u16string& key, const std::u16string& text) {
  int found = 0;
  for (Block& info : root.children) {
    if (info.key != u"StringFileInfo") continue;
    for (Block& table : info.children) {
      for (Block& entry : table.children) {
        if (entry.key != key) continue;
        entry.type = 1;
        entry.value.clear();
        for (const char16_t c : text + u'\0') {
          entry.value.push_back(static_cast<uint8_t>(c));
          entry.value.push_back(static_cast<uint8_t>(c >> 8));
        }
        // Counts the terminator: "ab" gives 3 units in 6 bytes. A text too long for this field
        // also makes the block too long, so PutWord raises.
        entry.value_length = static_cast<uint16_t>(text.size() + 1);
        ++found;
      }
    }
  }
  return found;
}

}  // namespace

std::vector<uint8_t> WithVersionText(const std::vector<uint8_t>& info, const std::u16string& key,
                                     const std::u16string& text) {
  Block root = Read(info, 0, info.size());
  if (root.key != u"VS_VERSION_INFO") throw Exception("not a version resource");
  if (SetText(root, key, text) == 0) throw Exception("the version resource has no such text");
  std::vector<uint8_t> out;
  Write(root, out);
  return out;
}
