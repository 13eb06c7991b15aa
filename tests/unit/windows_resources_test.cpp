// The Windows resource script, compiled by windres into a .res file (WINDOWS_RES), read back
// here: the window description, the icon group and the manifest must be what the Linux build
// embeds and what was designed.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QXmlStreamReader>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/os/resources.h"

namespace {

constexpr int kRcData = 10, kIcon = 3, kGroupIcon = 14, kVersion = 16, kManifest = 24;

// A resource's type or name: a number, or a string.
using Key = std::variant<int, std::u16string>;

struct Resource {
  Key type, name;
  QByteArray data;
};

uint32_t Le(const QByteArray& b, qsizetype at, int width) {
  uint32_t v = 0;
  for (int i = 0; i < width; ++i)
    v |= static_cast<uint32_t>(static_cast<uint8_t>(b.at(at + i))) << (8 * i);
  return v;
}

// A type or name in an entry's header: 0xFFFF and a 16-bit number, or a NUL-terminated UTF-16
// string.
Key ReadKey(const QByteArray& b, qsizetype& at, qsizetype end) {
  if (at + 4 > end) throw std::runtime_error("header cut short");
  if (Le(b, at, 2) == 0xFFFF) {
    const int id = static_cast<int>(Le(b, at + 2, 2));
    at += 4;
    return id;
  }
  std::u16string s;
  for (;; at += 2) {
    if (at + 2 > end) throw std::runtime_error("name cut short");
    const auto c = static_cast<char16_t>(Le(b, at, 2));
    if (c == 0) break;
    s += c;
  }
  at += 2;
  return s;
}

// A .res file: a sequence of entries, each a header (data size, header size, type, name, then
// version, flags, language and characteristics) and its data, both aligned to four bytes. The
// first entry is an empty one that marks the format.
std::vector<Resource> ReadRes(const QByteArray& b) {
  std::vector<Resource> out;
  qsizetype at = 0;
  bool first = true;
  while (at < b.size()) {
    if (at + 8 > b.size()) throw std::runtime_error("entry cut short");
    const qsizetype data_size = Le(b, at, 4), header_size = Le(b, at + 4, 4);
    const qsizetype header_end = at + header_size;
    if (header_size < 32 || header_end > b.size()) throw std::runtime_error("bad header size");
    qsizetype p = at + 8;
    Resource r;
    r.type = ReadKey(b, p, header_end);
    r.name = ReadKey(b, p, header_end);
    if (header_end + data_size > b.size()) throw std::runtime_error("data cut short");
    r.data = b.mid(header_end, data_size);
    if (first) {
      if (data_size != 0 || r.type != Key{0} || r.name != Key{0})
        throw std::runtime_error("not a .res file");
      first = false;
    } else {
      out.push_back(r);
    }
    at = (header_end + data_size + 3) & ~qsizetype{3};
  }
  return out;
}

QByteArray ReadFile(const char* path) {
  QFile f(QString::fromLocal8Bit(path));
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(std::string("cannot read ") + path);
  return f.readAll();
}

class WindowsResources : public ::testing::Test {
 protected:
  void SetUp() override { resources_ = ReadRes(ReadFile(WINDOWS_RES)); }

  std::optional<QByteArray> Find(int type, const Key& name) const {
    std::optional<QByteArray> found;
    for (const Resource& r : resources_)
      if (r.type == Key{type} && r.name == name) {
        EXPECT_FALSE(found.has_value()) << "a resource twice";
        found = r.data;
      }
    return found;
  }

  std::vector<Resource> resources_;
};

TEST_F(WindowsResources, HoldTheWindowDescriptionTheLinuxBuildEmbeds) {
  const std::optional<QByteArray> form = Find(kRcData, u"TFORM1");
  ASSERT_TRUE(form.has_value());
  const std::optional<QByteArray> embedded = FindResource("RCDATA", "TFORM1");
  ASSERT_TRUE(embedded.has_value());
  EXPECT_EQ(form->size(), 463);
  EXPECT_EQ(*form, *embedded);
}

TEST_F(WindowsResources, HoldTheIconGroupOfTheSixDesignedImages) {
  const std::optional<QByteArray> group = Find(kGroupIcon, u"MAINICON");
  ASSERT_TRUE(group.has_value());
  // The group's directory: an icon (type 1), six entries of 14 bytes naming RT_ICON resources.
  ASSERT_EQ(group->size(), 6 + 6 * 14);
  EXPECT_EQ(Le(*group, 0, 2), 0u);
  EXPECT_EQ(Le(*group, 2, 2), 1u);
  ASSERT_EQ(Le(*group, 4, 2), 6u);
  const std::optional<QByteArray> ico = FindResource("ICON", "MAINICON");
  ASSERT_TRUE(ico.has_value());
  const uint32_t sizes[] = {256, 128, 64, 48, 32, 16};
  for (int i = 0; i < 6; ++i) {
    const qsizetype entry = 6 + 14 * i;
    const uint32_t n = sizes[i];
    EXPECT_EQ(Le(*group, entry, 1), n % 256) << n;
    EXPECT_EQ(Le(*group, entry + 1, 1), n % 256) << n;
    EXPECT_EQ(Le(*group, entry + 4, 2), 1u) << n;   // planes
    EXPECT_EQ(Le(*group, entry + 6, 2), 32u) << n;  // bits per pixel
    const std::optional<QByteArray> image =
        Find(kIcon, static_cast<int>(Le(*group, entry + 12, 2)));
    ASSERT_TRUE(image.has_value()) << n;
    EXPECT_EQ(Le(*group, entry + 8, 4), static_cast<uint32_t>(image->size())) << n;
    // The very image of the .ico the Linux build embeds, at the same place in the group.
    const qsizetype ico_entry = 6 + 16 * i;
    EXPECT_EQ(*image, ico->mid(Le(*ico, ico_entry + 12, 4), Le(*ico, ico_entry + 8, 4))) << n;
    if (n == 256) {
      EXPECT_TRUE(image->startsWith("\x89PNG\r\n\x1a\n")) << "the 256 image is stored as PNG";
      continue;
    }
    ASSERT_GE(image->size(), 40) << n;
    EXPECT_EQ(Le(*image, 0, 4), 40u) << n;  // a device-independent bitmap header
    EXPECT_EQ(Le(*image, 4, 4), n);
    EXPECT_EQ(Le(*image, 8, 4), 2 * n);      // colour rows and mask rows
    EXPECT_EQ(Le(*image, 14, 2), 32u) << n;  // BGRA
    const uint32_t mask_row = ((n + 31) / 32) * 4;
    ASSERT_EQ(static_cast<uint32_t>(image->size()), 40 + n * n * 4 + mask_row * n) << n;
    // The alpha channel is used: clear corners, an opaque frame.
    std::map<int, int> alphas;
    for (uint32_t p = 0; p < n * n; ++p) ++alphas[static_cast<uint8_t>(image->at(40 + 4 * p + 3))];
    EXPECT_GT(alphas[0], 0) << n;
    EXPECT_GT(alphas[255], 0) << n;
  }
}

TEST_F(WindowsResources, HoldTheDesignedManifestAsTypeTwentyFourIdOne) {
  const std::optional<QByteArray> manifest = Find(kManifest, 1);
  ASSERT_TRUE(manifest.has_value());
  EXPECT_EQ(*manifest, ReadFile(MANIFEST_FILE));
  QXmlStreamReader xml(*manifest);
  bool in_dependency = false, controls = false, as_invoker = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"dependentAssembly") in_dependency = true;
    if (xml.isEndElement() && xml.name() == u"dependentAssembly") in_dependency = false;
    if (!xml.isStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (in_dependency && xml.name() == u"assemblyIdentity" &&
        a.value(QLatin1String("name")) == u"Microsoft.Windows.Common-Controls" &&
        a.value(QLatin1String("version")) == u"6.0.0.0" &&
        a.value(QLatin1String("type")) == u"win32")
      controls = true;
    if (xml.name() == u"requestedExecutionLevel" &&
        a.value(QLatin1String("level")) == u"asInvoker" &&
        a.value(QLatin1String("uiAccess")) == u"false")
      as_invoker = true;
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(controls) << "depends on the common controls 6.0.0.0";
  EXPECT_TRUE(as_invoker) << "runs as the invoking user, without UI access";
}

// The text after `key` in a version block: the key, its NUL, padding to four bytes, the value.
std::u16string VersionString(const QByteArray& block, std::u16string_view key) {
  const QByteArray wanted(reinterpret_cast<const char*>(key.data()),
                          static_cast<qsizetype>(2 * key.size() + 2));  // with its NUL
  qsizetype at = block.indexOf(wanted);
  if (at < 0) return u"(missing)";
  at = (at + wanted.size() + 3) & ~qsizetype{3};
  std::u16string value;
  for (; at + 2 <= block.size() && Le(block, at, 2) != 0; at += 2)
    value += static_cast<char16_t>(Le(block, at, 2));
  return value;
}

TEST_F(WindowsResources, HoldTheVersionOneZeroZeroOfTheProductChart) {
  const std::optional<QByteArray> version = Find(kVersion, 1);
  ASSERT_TRUE(version.has_value());
  // The fixed part: its signature, then the file's and the product's version as 16-bit parts.
  const qsizetype fixed = version->indexOf(QByteArray("\xbd\x04\xef\xfe", 4));
  ASSERT_GE(fixed, 0);
  EXPECT_EQ(Le(*version, fixed + 8, 4), 0x00010000u);   // 1.0
  EXPECT_EQ(Le(*version, fixed + 12, 4), 0u);           // .0.0
  EXPECT_EQ(Le(*version, fixed + 16, 4), 0x00010000u);  // product 1.0
  EXPECT_EQ(Le(*version, fixed + 20, 4), 0u);
  EXPECT_EQ(Le(*version, fixed + 36, 4), 1u);  // an application
  EXPECT_TRUE(VersionString(*version, u"ProductName") == u"chart");
  EXPECT_TRUE(VersionString(*version, u"ProductVersion") == u"1.0.0");
  EXPECT_TRUE(VersionString(*version, u"FileVersion") == u"1.0.0");
  EXPECT_TRUE(VersionString(*version, u"OriginalFilename") == u"chart.exe");
}

TEST_F(WindowsResources, HoldNothingElse) {
  // Six images, their group, the window description, the manifest and the version.
  EXPECT_EQ(resources_.size(), 10u);
}

TEST(ResFileReader, RefusesWhatIsNotAResFile) {
  QByteArray empty_entry(32, '\0');  // data size 0, header size 32, type 0, name 0
  empty_entry[4] = 32;
  empty_entry[8] = empty_entry[9] = empty_entry[12] = empty_entry[13] = '\xff';
  EXPECT_NO_THROW(ReadRes(empty_entry));
  QByteArray not_empty = empty_entry;
  not_empty[0] = 4;
  EXPECT_THROW(ReadRes(not_empty + QByteArray(4, 'x')), std::runtime_error);
  EXPECT_THROW(ReadRes(empty_entry.left(20)), std::runtime_error);
  QByteArray cut = empty_entry + empty_entry;
  cut[32] = 100;  // the second entry claims more data than follows
  EXPECT_THROW(ReadRes(cut), std::runtime_error);
}

}  // namespace
