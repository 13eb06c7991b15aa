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

}  // namespace
