// The build tool's change of a Windows program file's description, on a small program file
// made here: one code section and a resource section whose room is nearly used, followed by
// data of an installer's kind, which is found at a multiple of 512 bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/exceptions.h"
#include "tools/installer_seal.h"
#include "tools/program_file.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put(Bytes& b, size_t at, uint32_t n, int size) {
  for (int i = 0; i < size; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(n >> 8 * i);
}
uint32_t Get(const Bytes& b, size_t at, int size) {
  uint32_t n = 0;
  for (int i = size - 1; i >= 0; --i) n = n << 8 | b[at + static_cast<size_t>(i)];
  return n;
}
void Utf16(Bytes& b, const std::u16string& text) {
  for (const char16_t c : text) {
    b.push_back(static_cast<uint8_t>(c));
    b.push_back(static_cast<uint8_t>(c >> 8));
  }
}

// A version block: length, value length (characters for text), kind, key, value, children.
Bytes Block(const std::u16string& key, int type, const Bytes& value,
            const std::vector<Bytes>& children, size_t value_length) {
  Bytes b(6);
  Utf16(b, key + u'\0');
  b.resize((b.size() + 3) & ~size_t{3});
  b.insert(b.end(), value.begin(), value.end());
  for (const Bytes& child : children) {
    b.resize((b.size() + 3) & ~size_t{3});
    b.insert(b.end(), child.begin(), child.end());
  }
  Put(b, 0, static_cast<uint32_t>(b.size()), 2);
  Put(b, 2, static_cast<uint32_t>(value_length), 2);
  Put(b, 4, static_cast<uint32_t>(type), 2);
  return b;
}
Bytes Text(const std::u16string& key, const std::u16string& text) {
  Bytes value;
  Utf16(value, text + u'\0');
  return Block(key, 1, value, {}, text.size() + 1);
}
Bytes VersionInfo(const std::vector<Bytes>& texts) {
  Bytes fixed(52);
  Put(fixed, 0, 0xFEEF04BDu, 4);
  const Bytes table = Block(u"040904B0", 1, {}, texts, 0);
  const Bytes strings = Block(u"StringFileInfo", 1, {}, {table}, 0);
  const Bytes translation = Block(u"Translation", 0, {0x09, 0x04, 0xB0, 0x04}, {}, 4);
  const Bytes vars = Block(u"VarFileInfo", 1, {}, {translation}, 0);
  return Block(u"VS_VERSION_INFO", 0, fixed, {strings, vars}, 52);
}

constexpr size_t kOptional = 0x58, kSections = kOptional + 0xF0, kRsrcAt = 0x400, kDataEntry = 0x48;
constexpr uint32_t kRsrcAddress = 0x2000;

// Headers, a code section at 0x200, the resources at 0x400 (0x400 bytes), and after them the
// installer's data: 0x200 bytes starting with its mark.
Bytes ProgramFile(const Bytes& info) {
  Bytes f(0xA00);
  f[0] = 'M';
  f[1] = 'Z';
  Put(f, 0x3C, 0x40, 4);
  Put(f, 0x40, 0x4550, 4);
  Put(f, 0x44, 0x8664, 2);
  Put(f, 0x46, 2, 2);
  Put(f, 0x54, 0xF0, 2);
  Put(f, kOptional, 0x20B, 2);
  Put(f, kOptional + 32, 0x1000, 4);
  Put(f, kOptional + 36, 0x200, 4);
  Put(f, kOptional + 56, 0x3000, 4);
  Put(f, kOptional + 108, 16, 4);
  Put(f, kOptional + 112 + 16, kRsrcAddress, 4);
  const uint32_t used = static_cast<uint32_t>(0x58 + info.size());
  Put(f, kOptional + 112 + 20, used, 4);
  const struct {
    const char* name;
    uint32_t size, address, raw_size, raw_at;
  } sections[] = {{".text", 0x10, 0x1000, 0x200, 0x200},
                  {".rsrc", used, kRsrcAddress, 0x400, 0x400}};
  for (size_t i = 0; i < 2; ++i) {
    const size_t h = kSections + 40 * i;
    for (size_t c = 0; sections[i].name[c] != 0; ++c)
      f[h + c] = static_cast<uint8_t>(sections[i].name[c]);
    Put(f, h + 8, sections[i].size, 4);
    Put(f, h + 12, sections[i].address, 4);
    Put(f, h + 16, sections[i].raw_size, 4);
    Put(f, h + 20, sections[i].raw_at, 4);
  }
  // The resource tree: type 16, name 1, language 1033, then its data.
  Put(f, kRsrcAt + 14, 1, 2);
  Put(f, kRsrcAt + 16, 16, 4);
  Put(f, kRsrcAt + 20, 0x80000018u, 4);
  Put(f, kRsrcAt + 0x18 + 14, 1, 2);
  Put(f, kRsrcAt + 0x18 + 16, 1, 4);
  Put(f, kRsrcAt + 0x18 + 20, 0x80000030u, 4);
  Put(f, kRsrcAt + 0x30 + 14, 1, 2);
  Put(f, kRsrcAt + 0x30 + 16, 1033, 4);
  Put(f, kRsrcAt + 0x30 + 20, kDataEntry, 4);
  Put(f, kRsrcAt + kDataEntry, kRsrcAddress + 0x58, 4);
  Put(f, kRsrcAt + kDataEntry + 4, static_cast<uint32_t>(info.size()), 4);
  std::copy(info.begin(), info.end(), f.begin() + kRsrcAt + 0x58);
  const std::string mark = "installer data";
  std::copy(mark.begin(), mark.end(), f.begin() + 0x800);
  return f;
}

// The version resource the file's resource tree points at now.
Bytes VersionOf(const Bytes& f) {
  const uint32_t rva = Get(f, kRsrcAt + kDataEntry, 4);
  const uint32_t size = Get(f, kRsrcAt + kDataEntry + 4, 4);
  const size_t at = kRsrcAt + (rva - kRsrcAddress);
  EXPECT_LE(at + size, kRsrcAt + Get(f, kSections + 40 + 16, 4)) << "past the section's end";
  EXPECT_LE(rva + size, kRsrcAddress + Get(f, kSections + 40 + 8, 4)) << "past the section's size";
  return Bytes(f.begin() + static_cast<std::ptrdiff_t>(at),
               f.begin() + static_cast<std::ptrdiff_t>(at + size));
}

const Bytes kSetup =
    VersionInfo({Text(u"ProductName", u"chart"), Text(u"FileDescription", u"chart 1.0.0 setup"),
                 Text(u"CompanyName", u"The chart developers")});

TEST(ProgramVersion, TheDescriptionIsSetAndTheRestKept) {
  struct Case {
    std::u16string text;
    uint32_t growth;  // of the file, in bytes
  };
  // The first fits the section's room; the second does not, and the section grows by a page.
  const Case cases[] = {{u"chart 1.0.0 uninstaller", 0}, {std::u16string(200, u'x'), 0x200}};
  for (const Case& c : cases) {
    const Bytes before = ProgramFile(kSetup);
    const Bytes after = WithProgramVersionText(before, u"FileDescription", c.text);
    EXPECT_EQ(VersionOf(after),
              VersionInfo({Text(u"ProductName", u"chart"), Text(u"FileDescription", c.text),
                           Text(u"CompanyName", u"The chart developers")}));
    ASSERT_EQ(after.size(), before.size() + c.growth);
    EXPECT_EQ(Get(after, kSections + 40 + 16, 4), 0x400 + c.growth)
        << "the section's room in the file";
    EXPECT_EQ(std::string(after.begin() + 0x800 + c.growth, after.begin() + 0x800 + c.growth + 14),
              "installer data");
    EXPECT_EQ(Get(after, kOptional + 56, 4), 0x3000u) << "the image's size";
  }
}

TEST(ProgramVersion, AFileItCannotChangeIsRefused) {
  Bytes no_program = ProgramFile(kSetup);
  no_program[0] = 'X';
  Bytes no_version = ProgramFile(kSetup);
  Put(no_version, kRsrcAt + 16, 14, 4);
  Bytes signed_file = ProgramFile(kSetup);
  Put(signed_file, kOptional + 112 + 32, 0x800, 4);
  const Bytes cases[] = {no_program, no_version, signed_file,
                         ProgramFile(VersionInfo({Text(u"ProductName", u"chart")}))};
  for (const Bytes& file : cases)
    EXPECT_THROW(WithProgramVersionText(file, u"FileDescription", u"chart 1.0.0 uninstaller"),
                 Exception);
}

// The installer's seal covers all but the headers' first 512 bytes, which a signature changes.
TEST(InstallerSeal, CoversAllButTheHeaders) {
  Bytes file = ProgramFile(kSetup);
  EXPECT_FALSE(IsSealed(file));
  Seal(file);
  EXPECT_TRUE(IsSealed(file));
  const struct {
    size_t at;
    bool sealed;
  } changes[] = {{0x58, true}, {0x1FF, true}, {0x200, false}, {0x450, false}, {0x9FB, false}};
  for (const auto& change : changes) {
    Bytes changed = file;
    changed[change.at] ^= 1;
    EXPECT_EQ(IsSealed(changed), change.sealed) << change.at;
  }
  Bytes resealed = WithProgramVersionText(file, u"FileDescription", u"chart 1.0.0 uninstaller");
  EXPECT_FALSE(IsSealed(resealed));
  Seal(resealed);
  EXPECT_TRUE(IsSealed(resealed));
}

}  // namespace
