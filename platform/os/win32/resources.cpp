#include "platform/os/resources.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "platform/os/win32/wide_text.h"

namespace {

// The bytes of one resource of this executable; the system finds names without regard to case.
std::optional<std::vector<uint8_t>> Load(LPCWSTR type, LPCWSTR name) {
  const HRSRC found = FindResourceW(nullptr, name, type);
  if (found == nullptr) return std::nullopt;
  const HGLOBAL loaded = LoadResource(nullptr, found);
  if (loaded == nullptr) return std::nullopt;
  const auto* data = static_cast<const uint8_t*>(LockResource(loaded));
  if (data == nullptr) return std::nullopt;
  return std::vector<uint8_t>(data, data + SizeofResource(nullptr, found));
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, size_t width) {
  uint32_t v = 0;
  for (size_t i = 0; i < width; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
  return v;
}

void PutLe(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// An icon group holds its images as resources of their own, named by number; put back together
// they are the icon file the group was made from: the same 6-byte header, each 14-byte entry
// as a 16-byte one whose last field is the image's place in the file instead of its number.
std::optional<std::vector<uint8_t>> IconFile(LPCWSTR name) {
  const std::optional<std::vector<uint8_t>> group = Load(RT_GROUP_ICON, name);
  if (!group || group->size() < 6) return std::nullopt;
  const size_t count = Le(*group, 4, 2);
  if (group->size() < 6 + 14 * count) return std::nullopt;
  std::vector<uint8_t> file(group->begin(), group->begin() + 6);
  file.resize(6 + 16 * count);
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = 6 + 14 * i, out = 6 + 16 * i;
    const WORD id = static_cast<WORD>(Le(*group, entry + 12, 2));
    const std::optional<std::vector<uint8_t>> image = Load(RT_ICON, MAKEINTRESOURCEW(id));
    if (!image) return std::nullopt;
    std::memcpy(file.data() + out, group->data() + entry, 8);
    PutLe(file, out + 8, static_cast<uint32_t>(image->size()));
    PutLe(file, out + 12, static_cast<uint32_t>(file.size()));
    file.insert(file.end(), image->begin(), image->end());
  }
  return file;
}

// Type names are compared as the resource compiler stores them, in upper case.
bool Is(std::string_view type, std::string_view upper) {
  return std::equal(type.begin(), type.end(), upper.begin(), upper.end(),
                    [](char a, char b) { return (a >= 'a' && a <= 'z' ? a - 32 : a) == b; });
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadResource(std::string_view type, std::string_view name) {
  const std::optional<std::wstring> wide_name = WideFromUtf8(name);
  if (!wide_name || wide_name->empty()) return std::nullopt;
  if (Is(type, "ICON")) return IconFile(wide_name->c_str());
  if (Is(type, "RCDATA")) return Load(RT_RCDATA, wide_name->c_str());
  const std::optional<std::wstring> wide_type = WideFromUtf8(type);
  if (!wide_type || wide_type->empty()) return std::nullopt;
  return Load(wide_type->c_str(), wide_name->c_str());
}
