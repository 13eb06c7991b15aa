#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/widgets/memo/text_store.h"

namespace {

// The store against a plain string, through edits that cross its chunks.
TEST(TextStore, KeepsTheTextThroughEditsOfEverySize) {
  TTextStore store;
  QString model;
  std::mt19937 random(7);
  const auto check = [&](const char* what) {
    ASSERT_EQ(store.Length(), model.size()) << what;
    ASSERT_EQ(store.Text(), model) << what;
    ASSERT_EQ(store.LineCount(), model.count(u'\n') + 1) << what;
    for (qsizetype line = 0, start = 0; line < store.LineCount(); ++line) {
      const qsizetype end =
          model.indexOf(u'\n', start) < 0 ? model.size() : model.indexOf(u'\n', start);
      if (line % 97 == 0 || line + 1 == store.LineCount()) {
        ASSERT_EQ(store.LineStart(line), start) << what << " line " << line;
        ASSERT_EQ(store.LineLength(line), end - start) << what << " line " << line;
        ASSERT_EQ(store.LineOf(start), line) << what;
        ASSERT_EQ(store.LineOf(end), line) << what;
      }
      start = end + 1;
    }
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string v = std::to_string(random() % 2001);
    store.AppendLatin1Line(v);
    model += QString::fromStdString(v) + '\n';
  }
  check("appended lines");
  const struct {
    const char* what;
    qsizetype pos, removed;
    QString inserted;
  } edits[] = {
      {"a character in the middle", 1000, 0, "x"},
      {"a stretch across chunks", 10000, 50000, ""},
      {"a long text with breaks", 5, 0, QString("ab\n").repeated(30000)},
      {"at the very start", 0, 3, "\n\n"},
      {"at the very end", -1, 0, "end"},
      {"everything", 0, -1, "new\ntext"},
  };
  for (const auto& e : edits) {
    const qsizetype pos = e.pos < 0 ? model.size() : e.pos;
    const qsizetype n = e.removed < 0 ? model.size() - pos : e.removed;
    store.Remove(pos, n);
    store.Insert(pos, e.inserted);
    model.remove(pos, n);
    model.insert(pos, e.inserted);
    check(e.what);
  }
  store.AppendLatin1Line("5");
  model += "\n5\n";
  check("a line after text without a break");
}

TEST(TextStore, APieceStaysAsItWasTaken) {
  TTextStore store;
  store.Insert(0, QString("0123456789\n").repeated(10000));
  const TTextPiece piece = store.Piece(5, 50000);
  const QString before = store.Mid(5, 50000);
  store.Remove(0, 60000);
  store.Insert(0, u"changed");
  EXPECT_EQ(piece.Join(), before);
  EXPECT_EQ(piece.Length(), 50000);
}

}  // namespace
