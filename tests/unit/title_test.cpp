#include <gtest/gtest.h>

#include "platform/widgets/title.h"

namespace {

TEST(ApplicationTitle, FollowsTheExecutablesFileName) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"/usr/bin/chart", "chart"},
      {"/home/a/plot", "plot"},
      {"/x/my.app.exe", "my.app"},
      {"/x/my.app", "my"},
      {"/x/.exe", ""},
      {"/opt/a.b/chart", "chart"},
      {"/opt/a.b/prog", "prog"},
      {"chart", "chart"},
      {"/x/chart.", "chart"},
      {"C:\\Tools\\chart.exe", "C:\\Tools\\chart"},  // only "/" separates on this system
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TitleFromExecutablePath(c.path), c.title) << c.path;
}

TEST(ApplicationTitle, ReadsOnlyTheFirst255Characters) {
  const std::string dir(250, 'd');
  // The 255 characters end inside the file name "abcdefgh.exe": "/" + dir + "/abcd".
  EXPECT_EQ(TitleFromExecutablePath("/" + dir + "/abcdefgh.exe"), "abc");
  // Cut inside the directory part: no "/" left after it, so the whole text is the name.
  const std::string longdir(300, 'e');
  EXPECT_EQ(TitleFromExecutablePath("/" + longdir + "/chart"), longdir.substr(0, 254));
}

TEST(ApplicationTitle, KeepsCharactersNotBytes) {
  std::string e_acute;  // é, two bytes in UTF-8
  for (int i = 0; i < 120; ++i) e_acute += "\xc3\xa9";
  const std::string prefix = "/tmp/chart-e2e.x/work";  // 21 bytes
  // 268 bytes but 148 characters: all of it is kept, so the name is whole.
  EXPECT_EQ(TitleFromExecutablePath(prefix + "/x" + e_acute + "/chart"), "chart");
  // Past 255 characters the cut comes after whole characters: "/" and 254 of them.
  std::string many;
  for (int i = 0; i < 300; ++i) many += "\xc3\xa9";
  EXPECT_EQ(TitleFromExecutablePath("/" + many + "/chart"), many.substr(0, 254 * 2));
  // A character outside the basic plane counts once, and is never split.
  std::string wide;
  for (int i = 0; i < 300; ++i) wide += "\xf0\x9f\x93\x88";
  EXPECT_EQ(TitleFromExecutablePath("/" + wide), wide.substr(0, 254 * 4));
}

}  // namespace
