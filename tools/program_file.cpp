/*
 * Replaces a text in the version resources of a Windows program file held in memory. It finds the
 * resource section through the headers, walks the resource tree to each language's version data,
 * and has WithVersionText build new data from the old. The new blocks go behind the section's used
 * bytes, with the section enlarged if they do not fit. The sizes in the headers follow, and the
 * checksum comes last because it covers all the other changes.
 */
#include "tools/program_file.h"

#include <algorithm>

#include "errors/exceptions.h"
#include "tools/version_info.h"

namespace {

constexpr uint32_t kVersionType = 16;
// Set in an entry's offset when it leads to another directory; clear when it leads to a data
// entry.
constexpr uint32_t kSubdirectory = 0x80000000u;

// Little-endian access with a range check on each read and write. It refers to the vector itself,
// so it stays usable after the file has grown.
class Bytes {
 public:
  explicit Bytes(std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  uint32_t At(size_t at, int size) const {
    if (at + static_cast<size_t>(size) > bytes_.size()) throw Exception("the file is cut short");
    uint32_t n = 0;
    for (int i = size - 1; i >= 0; --i) n = n << 8 | bytes_[at + static_cast<size_t>(i)];
    return n;
  }
  uint32_t U16(size_t at) const { return At(at, 2); }
  uint32_t U32(size_t at) const { return At(at, 4); }
  void Put32(size_t at, uint32_t n) {
    // Called for its range check alone, so a field that does not fit is refused before a byte is
    // written.
    At(at, 4);
    for (int i = 0; i < 4; ++i)
      bytes_[at + static_cast<size_t>(i)] = static_cast<uint8_t>(n >> 8 * i);
  }

 private:
  std::vector<uint8_t>& bytes_;
};

// Loaded, the section starts at address; in the file, at raw_at. An image address becomes a file
// offset by subtracting the first and adding the second.
struct Section {
  size_t header = 0;  // where its header is in the file
  uint32_t virtual_size = 0;
  uint32_t address = 0;
  uint32_t raw_size = 0;
  uint32_t raw_at = 0;
};

// Rounds up to a multiple of `to`, which must not be zero: Align(513, 512) is 1024 and Align(512,
// 512) stays 512.
uint32_t Align(uint32_t n, uint32_t to) {
  return (n + to - 1) / to * to;
}

// The resource directory's entry of the given id in the directory at `dir`, 0 if none.
uint32_t Entry(const Bytes& b, size_t base, uint32_t dir, uint32_t id) {
  const size_t at = base + dir;
  const uint32_t named = b.U16(at + 12);
  const uint32_t ids = b.U16(at + 14);
  // A directory is a 16-byte header followed by 8-byte entries, the named ones first, so only
  // those from index `named` on can match an id.
  for (uint32_t i = 0; i < named + ids; ++i) {
    const size_t e = at + 16 + 8 * size_t{i};
    if (i >= named && b.U32(e) == id) return b.U32(e + 4);
  }
  return 0;
}

// The data entries (offsets in the resource section) of every language of every version resource.
std::vector<uint32_t> VersionEntries(const Bytes& b, size_t base) {
  const uint32_t type = Entry(b, base, 0, kVersionType);
  // Entry's 0 for a missing type lacks the bit too, so one test covers both cases.
  if (!(type & kSubdirectory)) throw Exception("the file has no version resource");
  std::vector<uint32_t> found;
  // The tree has three levels, type, name and language, and its offsets all count from `base`, not
  // from the directory that holds them.
  const size_t names = base + (type & ~kSubdirectory);
  const uint32_t name_count = b.U16(names + 12) + b.U16(names + 14);
  for (uint32_t i = 0; i < name_count; ++i) {
    const uint32_t name = b.U32(names + 16 + 8 * size_t{i} + 4);
    if (!(name & kSubdirectory)) throw Exception("a version resource without languages");
    const size_t languages = base + (name & ~kSubdirectory);
    const uint32_t language_count = b.U16(languages + 12) + b.U16(languages + 14);
    for (uint32_t j = 0; j < language_count; ++j) {
      const uint32_t data = b.U32(languages + 16 + 8 * size_t{j} + 4);
      if (data & kSubdirectory) throw Exception("a version resource nested too deep");
      found.push_back(data);
    }
  }
  return found;
}

// The file's checksum as the system's image loader for drivers computes it.
uint32_t Checksum(const std::vector<uint8_t>& file, size_t field) {
  uint64_t sum = 0;
  for (size_t i = 0; i < file.size(); i += 2) {
    // The checksum's own four bytes are left out, since the result is stored there.
    if (i == field || i == field + 2) continue;
    sum += file[i] | (i + 1 < file.size() ? file[i + 1] << 8 : 0);
    // Adds the carry back in: 0xFFFF + 2 is 0x10001, which folds to 2.
    sum = (sum & 0xFFFF) + (sum >> 16);
  }
  sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint32_t>(sum + file.size());
}

}  // namespace

std::vector<uint8_t> WithProgramVersionText(std::vector<uint8_t> file, const std::u16string& key,
                                            const std::u16string& text) {
  Bytes b(file);
  if (b.U16(0) != 0x5A4D) throw Exception("not a program file");
  const size_t pe = b.U32(0x3C);
  if (b.U32(pe) != 0x4550) throw Exception("not a program file of Windows");
  const uint32_t sections = b.U16(pe + 6);
  const size_t optional = pe + 24;
  const uint32_t magic = b.U16(optional);
  if (magic != 0x10B && magic != 0x20B) throw Exception("an unknown kind of program file");
  const uint32_t section_alignment = b.U32(optional + 32);
  const uint32_t file_alignment = b.U32(optional + 36);
  // The 0x20B header has wider fields, which put the directories 16 bytes further on.
  const size_t directories = optional + (magic == 0x20B ? 112 : 96);
  // Directory 4 is read next, so at least five must be present.
  if (b.U32(optional + (magic == 0x20B ? 108 : 92)) < 5) throw Exception("too few directories");
  if (b.U32(directories + 4 * 8) != 0) throw Exception("a signed file would lose its signature");
  const uint32_t resources = b.U32(directories + 2 * 8);

  std::vector<Section> all;
  const size_t table = optional + b.U16(pe + 20);
  for (uint32_t i = 0; i < sections; ++i) {
    const size_t h = table + 40 * size_t{i};
    all.push_back({h, b.U32(h + 8), b.U32(h + 12), b.U32(h + 16), b.U32(h + 20)});
  }
  const auto rsrc = std::find_if(all.begin(), all.end(), [&](const Section& s) {
    return s.address <= resources && resources < s.address + std::max(s.virtual_size, s.raw_size);
  });
  if (rsrc == all.end()) throw Exception("the resources are in no section");
  // The file offset of the resource tree's root.
  const size_t base = rsrc->raw_at + (resources - rsrc->address);

  // Each language's resource, rewritten, goes at the end of the section.
  uint32_t used = rsrc->virtual_size != 0 ? rsrc->virtual_size : rsrc->raw_size;
  // Offsets here count from the section's start. The blocks wait until the section has room for
  // them.
  std::vector<std::pair<uint32_t, std::vector<uint8_t>>> placed;
  for (const uint32_t entry : VersionEntries(b, base)) {
    // Unlike the tree's offsets, a data entry holds an image address, hence the conversion below.
    const uint32_t rva = b.U32(base + entry);
    const uint32_t size = b.U32(base + entry + 4);
    if (rva < rsrc->address || rva + size > rsrc->address + rsrc->raw_size)
      throw Exception("a version resource outside the resource section");
    const size_t at = rsrc->raw_at + (rva - rsrc->address);
    const std::vector<uint8_t> old(file.begin() + static_cast<std::ptrdiff_t>(at),
                                   file.begin() + static_cast<std::ptrdiff_t>(at + size));
    std::vector<uint8_t> info = WithVersionText(old, key, text);
    used = Align(used, 8);
    // Only the data entry is redirected; the old block stays where it was.
    b.Put32(base + entry, rsrc->address + used);
    b.Put32(base + entry + 4, static_cast<uint32_t>(info.size()));
    placed.emplace_back(used, std::move(info));
    // Measured through `placed`, because `info` has been moved from.
    used += static_cast<uint32_t>(placed.back().second.size());
  }

  // Padding up to raw_size is used first: with 0x3A8 bytes used of 0x400, a block of up to 88
  // bytes needs no growth.
  if (used > rsrc->raw_size) {
    // Growing the section in the file moves what follows it: only a last section can grow.
    for (const Section& s : all) {
      if (&s != &*rsrc && (s.raw_at > rsrc->raw_at || s.address > rsrc->address))
        throw Exception("the resource section is not the last one");
    }
    // Growth comes in whole file-alignment steps: 0xA0 bytes too many with an alignment of 0x200
    // add 0x200.
    const uint32_t growth = Align(used - rsrc->raw_size, std::max<uint32_t>(file_alignment, 512));
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(rsrc->raw_at + rsrc->raw_size), growth,
                0);
    rsrc->raw_size += growth;
    b.Put32(rsrc->header + 16, rsrc->raw_size);
  }
  for (const auto& [offset, info] : placed)
    std::copy(info.begin(), info.end(), file.begin() + rsrc->raw_at + offset);
  if (used > rsrc->virtual_size) {
    rsrc->virtual_size = used;
    b.Put32(rsrc->header + 8, used);
  }
  uint32_t image = 0;
  for (const Section& s : all)
    image =
        std::max(image, Align(s.address + std::max(s.virtual_size, s.raw_size), section_alignment));
  // The image size must reach the end of the furthest section, rounded up; the maximum keeps a
  // larger value already there.
  b.Put32(optional + 56, std::max(b.U32(optional + 56), image));
  // The directory's size counts from the tree's root, not from the section's start, hence the
  // subtraction.
  b.Put32(directories + 2 * 8 + 4,
          std::max(b.U32(directories + 2 * 8 + 4), used - (resources - rsrc->address)));
  // A file with no checksum, shown by zero, keeps none.
  if (b.U32(optional + 64) != 0) b.Put32(optional + 64, Checksum(file, optional + 64));
  return file;
}
