// The program's resources, linked into this test executable as into the program, read back from
// the running executable.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/os/executable.h"
#include "platform/os/resources.h"
#include "tests/support/temp_dir.h"

namespace {

// A file of the build, which Wine shows the machine's root as the drive Z:.
std::vector<uint8_t> BuildFile(std::string path) {
  // The path has to start with "/", so that "/b/form.bin" becomes "Z:\b\form.bin", rooted on the
  // drive; without that slash it would be taken from the current directory of Z:.
  std::replace(path.begin(), path.end(), '/', '\\');
  const std::string bytes = ReadFileBytes("Z:" + path);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// The yardstick for ReadResource: the bytes as the system's own calls find them in the running
// executable (module null). A missing resource gives an empty vector. FindResourceW takes the name
// before the type, the reverse of the order here.
std::vector<uint8_t> SystemResource(LPCWSTR type, LPCWSTR name) {
  const HRSRC found = FindResourceW(nullptr, name, type);
  if (found == nullptr) return {};
  const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(nullptr, found)));
  // The locked memory belongs to the loaded module and is not freed, so the bytes are copied out.
  return std::vector<uint8_t>(data, data + SizeofResource(nullptr, found));
}

TEST(Resources, TheWindowDescriptionIsTheCompiledOne) {
  const std::vector<uint8_t> compiled = BuildFile(FORM_STREAM);
  ASSERT_EQ(compiled.size(), 463u);
  EXPECT_EQ(ReadResource("RCDATA", "TFORM1"), compiled);
  EXPECT_EQ(ReadResource("rcdata", "tForm1"), compiled) << "found without regard to case";
  // An unknown name and an empty one give no value, which is distinct from a resource of no bytes.
  EXPECT_FALSE(ReadResource("RCDATA", "TFORM2").has_value());
  EXPECT_FALSE(ReadResource("RCDATA", "").has_value());
}

TEST(Resources, TheIconGroupIsPutBackTogetherFromItsImages) {
  const std::vector<uint8_t> group = SystemResource(RT_GROUP_ICON, L"MAINICON");
  // A 6-byte header, then 14 bytes for each of the six images: 90 bytes.
  ASSERT_EQ(group.size(), 6 + 6 * 14u);
  const std::optional<std::vector<uint8_t>> ico = ReadResource("ICON", "MainIcon");
  ASSERT_TRUE(ico.has_value());
  for (size_t i = 0; i < 6; ++i) {
    // The resource's entry ends in a 2-byte image id, the .ico file's in a 4-byte offset, hence 14
    // bytes against 16: for i = 2 the entries start at 34 and 38.
    const size_t entry = 6 + 14 * i, file_entry = 6 + 16 * i;
    const WORD id = static_cast<WORD>(group[entry + 12] | group[entry + 13] << 8);
    const std::vector<uint8_t> image = SystemResource(RT_ICON, MAKEINTRESOURCEW(id));
    ASSERT_FALSE(image.empty()) << i;
    // Up to the id or offset both entries have the same 12 bytes: dimensions, colours, planes,
    // depth and byte count.
    EXPECT_TRUE(
        std::equal(group.begin() + entry, group.begin() + entry + 12, ico->begin() + file_entry))
        << i;
    const uint32_t offset = (*ico)[file_entry + 12] | (*ico)[file_entry + 13] << 8 |
                            (*ico)[file_entry + 14] << 16 | (*ico)[file_entry + 15] << 24;
    // Has to come before the comparison, which would otherwise read past the end of the file's
    // bytes.
    ASSERT_LE(offset + image.size(), ico->size()) << i;
    EXPECT_TRUE(std::equal(image.begin(), image.end(), ico->begin() + offset)) << i;
  }
  EXPECT_FALSE(ReadResource("ICON", "OTHERICON").has_value());
}

TEST(Resources, TheManifestIsTypeTwentyFourIdOne) {
  EXPECT_EQ(SystemResource(RT_MANIFEST, MAKEINTRESOURCEW(1)), BuildFile(MANIFEST_FILE));
}

// Looks in one fixed language table only. A missing or empty key gives "(none)", so the caller's
// comparison fails instead of reading through a null pointer.
std::wstring VersionText(const std::vector<char>& info, const wchar_t* key) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + key;
  if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0) return L"(none)";
  return std::wstring(static_cast<const wchar_t*>(value));
}

// Read the way Explorer's properties read it.
TEST(Resources, TheVersionIsOneZeroZeroOfTheProductChart) {
  const std::wstring self = [] {
    wchar_t path[MAX_PATH];
    return std::wstring(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
  }();
  const DWORD size = GetFileVersionInfoSizeW(self.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(self.c_str(), 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The root block "\" is the fixed part of the version. The pointer leads into `info`, which has
  // to outlive it.
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // Two 16-bit numbers to a DWORD: 0x00010000 is 1 and 0, and the LS half adds 0 and 0, so
  // 1.0.0.0.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
  EXPECT_TRUE(VersionText(info, L"ProductName") == L"chart");
  EXPECT_TRUE(VersionText(info, L"ProductVersion") == L"1.0.0");
  EXPECT_TRUE(VersionText(info, L"FileVersion") == L"1.0.0");
  // As debian/copyright and the installer name them.
  EXPECT_TRUE(VersionText(info, L"CompanyName") == L"The chart developers");
  EXPECT_TRUE(VersionText(info, L"LegalCopyright") == L"2026 The chart developers");
}

}  // namespace
