#include <gtest/gtest.h>

#include <QString>

#include "platform/widgets/qt/memo/document.h"

namespace {

QString ListOf(int lines) {
  QString text;
  for (int i = 0; i < lines; ++i) text += QString::number(i * 7 % 2001 - 1000) + '\n';
  return text;
}

// Edits of the whole text and their undo and redo give back exactly the text each step had, in
// narrow and wide chunks alike.
TEST(MemoDocument, UndoesAndRedoesEditsOfTheWholeText) {
  const QString wide = QString::fromUtf8("\u0161\u20ac\n").repeated(30000);
  const struct {
    const char* what;
    QString text;
    QString replacement;
  } cases[] = {
      {"a list pasted over itself", ListOf(50000), ListOf(50000)},
      {"a list replaced by a key", ListOf(50000), "x"},
      {"a list replaced by nothing", ListOf(50000), ""},
      {"wide text replaced by a list", wide, ListOf(40000)},
      {"a list replaced by wide text", ListOf(40000), wide},
  };
  for (const auto& c : cases) {
    TMemoDocument document;
    document.SetText(c.text);
    std::vector<QString> states{c.text};
    for (int round = 0; round < 3; ++round) {
      document.Select(0, document.Store().Length());
      document.ReplaceSelection(round % 2 ? c.text : c.replacement, TEditKind::Other);
      states.push_back(document.Store().Text());
      ASSERT_EQ(states.back(), round % 2 ? c.text : c.replacement) << c.what;
    }
    for (size_t i = states.size() - 1; i > 0; --i) {
      ASSERT_TRUE(document.CanUndo()) << c.what;
      document.Undo();
      ASSERT_EQ(document.Store().Text(), states[i - 1]) << c.what << " undo " << i;
      ASSERT_EQ(document.Store().LineCount(), states[i - 1].count(u'\n') + 1) << c.what;
    }
    EXPECT_FALSE(document.CanUndo()) << c.what;
    for (size_t i = 1; i < states.size(); ++i) {
      ASSERT_TRUE(document.CanRedo()) << c.what;
      document.Redo();
      ASSERT_EQ(document.Store().Text(), states[i]) << c.what << " redo " << i;
    }
    EXPECT_FALSE(document.CanRedo()) << c.what;
  }
}

// Typing and deleting after an edit of the whole text change only the chunks they touch; each
// step still comes back as it was.
TEST(MemoDocument, TypingAfterAWholeTextEditUndoesStepByStep) {
  TMemoDocument document;
  const QString list = ListOf(30000);
  document.SetText(list);
  document.Select(0, document.Store().Length());
  document.ReplaceSelection(list, TEditKind::Other);
  document.SetCaret(100, false);
  for (const QChar c : QStringView(u"typed"))
    document.ReplaceSelection(QString(c), TEditKind::Typing);
  document.Select(200, 180);
  document.ReplaceSelection(QString(), TEditKind::Deleting);
  QString typed = list;
  typed.insert(100, u"typed");
  QString deleted = typed;
  deleted.remove(180, 20);
  EXPECT_EQ(document.Store().Text(), deleted);
  document.Undo();
  EXPECT_EQ(document.Store().Text(), typed);
  document.Undo();
  EXPECT_EQ(document.Store().Text(), list);
  document.Undo();
  EXPECT_EQ(document.Store().Text(), list);
  EXPECT_FALSE(document.CanUndo());
  document.Redo();
  document.Redo();
  EXPECT_EQ(document.Store().Text(), typed);
}

}  // namespace
