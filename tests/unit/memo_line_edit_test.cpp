// Which changes of a document a text box may take as an edit within one line, as its observer
// hears them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/deferred_work.h"
#include "platform/widgets/line_room.h"
#include "platform/widgets/memo/document.h"
#include "platform/widgets/memo/line_edit.h"

namespace {

// Passes both halves of a change to the watch, before and after, and keeps its verdict on each.
// The tests make it after SetText, so it hears only the changes they are about.
class TWatcher final : public TMemoDocumentObserver {
 public:
  explicit TWatcher(TMemoDocument& document) : document_(document) { document.AddObserver(*this); }

  void TextChanging(std::ptrdiff_t pos, std::ptrdiff_t removed) override {
    watch_.Changing(document_.Store(), pos, removed);
  }
  void TextChanged(std::ptrdiff_t pos, std::ptrdiff_t removed, std::ptrdiff_t inserted) override {
    heard.push_back(watch_.Changed(document_.Store(), pos, removed, inserted));
  }
  void TextReset() override {}
  void CaretChanged() override {}

  // One entry for each change heard, in order; an empty one stands for a change that is not an
  // edit within one line.
  std::vector<std::optional<TLineEdit>> heard;

 private:
  const TMemoDocument& document_;
  TLineEditWatch watch_;
};

std::string Told(const std::optional<TLineEdit>& edit) {
  if (!edit) return "not an edit of a line";
  return "line " + std::to_string(edit->line) + " at " + std::to_string(edit->offset) + ", " +
         std::to_string(edit->removed) + " for " + std::to_string(edit->inserted);
}

TEST(LineEdit, AChangeWithinALineIsAnEditOfItAndOneWithABreakIsNot) {
  const struct {
    const char* what;
    std::ptrdiff_t from, to;
    std::u16string text;
    const char* told;
  } cases[] = {
      {"typed in the second line", 4, 4, u"x", "line 1 at 1, 0 for 1"},
      {"a line's start replaced", 3, 5, u"xyz", "line 1 at 0, 2 for 3"},
      {"the last character taken", 7, 8, u"", "line 2 at 1, 1 for 0"},
      {"a line break typed", 4, 4, u"\n", "not an edit of a line"},
      {"a line break taken", 2, 3, u"", "not an edit of a line"},
      {"a break taken and another typed", 1, 4, u"x\ny", "not an edit of a line"},
  };
  for (const auto& c : cases) {
    TMemoDocument document;
    document.SetText(u"ab\ncd\nef");
    TWatcher watcher(document);
    document.Edit(c.from, c.to, c.text, TEditKind::Other);
    // A replacement is heard as one change with both its counts, not as a removal and an
    // insertion.
    ASSERT_EQ(watcher.heard.size(), 1u) << c.what;
    EXPECT_EQ(Told(watcher.heard[0]), c.told) << c.what;
  }
}

// Listed lines are in the text before the observers hear of them.
TEST(LineEdit, LinesListedAtTheEndAreNotAnEditOfALine) {
  TLineRoom room;
  TMemoDocument document;
  document.SetText(u"Memo1");
  TWatcher watcher(document);
  document.AppendLatin1Line("5", room);
  document.AppendLatin1Line("7", room);
  // Finishes work that was put off, so that what the observer is told late is in heard before it
  // is looked at.
  CompleteDeferredWork();
  // How many changes two lines make is left open, but with none the loop below would check
  // nothing.
  ASSERT_FALSE(watcher.heard.empty());
  for (const auto& edit : watcher.heard) EXPECT_EQ(Told(edit), "not an edit of a line");
}

}  // namespace
