// The text box's lines on Windows: what a change does to them, across the chunks they are kept
// in, with a list long enough to fill many.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/widgets/win32/memo/line_store.h"

namespace {

std::vector<std::wstring> All(const TLineStore& store) {
  std::vector<std::wstring> out;
  for (size_t i = 0; i < store.Count(); ++i) out.emplace_back(store.Line(i));
  return out;
}

std::vector<std::wstring> Numbers(size_t count) {
  std::vector<std::wstring> out;
  for (size_t i = 0; i < count; ++i) out.push_back(std::to_wstring(i));
  return out;
}

TEST(MemoLines, AnEmptyStoreHasOneEmptyLine) {
  TLineStore store;
  EXPECT_EQ(All(store), std::vector<std::wstring>{L""});
  store.Assign({});
  EXPECT_EQ(All(store), std::vector<std::wstring>{L""});
  store.Erase(0);
  EXPECT_EQ(All(store), std::vector<std::wstring>{L""});
}

TEST(MemoLines, AppendedLinesComeBackInOrderAcrossChunks) {
  TLineStore store;
  store.Assign({L"Memo1"});
  std::vector<std::wstring> expected{L"Memo1"};
  for (const std::wstring& line : Numbers(5000)) {
    store.Append(line);
    expected.push_back(line);
  }
  EXPECT_EQ(All(store), expected);
}

// Each change, made at the start, in the middle, at a chunk's edge and at the end of a long list,
// against the same change on a plain list of lines.
TEST(MemoLines, ChangesAnywhereMatchAPlainList) {
  struct Change {
    const char* what;
    void (*store)(TLineStore&, size_t);
    void (*plain)(std::vector<std::wstring>&, size_t);
  };
  const Change changes[] = {
      {"replace", [](TLineStore& s, size_t i) { s.Replace(i, L"a longer line than before"); },
       [](std::vector<std::wstring>& v, size_t i) { v[i] = L"a longer line than before"; }},
      {"replace shorter", [](TLineStore& s, size_t i) { s.Replace(i, L""); },
       [](std::vector<std::wstring>& v, size_t i) { v[i] = L""; }},
      {"insert", [](TLineStore& s, size_t i) { s.Insert(i, L"new"); },
       [](std::vector<std::wstring>& v, size_t i) {
         v.insert(v.begin() + static_cast<long>(i), L"new");
       }},
      {"erase", [](TLineStore& s, size_t i) { s.Erase(i); },
       [](std::vector<std::wstring>& v, size_t i) { v.erase(v.begin() + static_cast<long>(i)); }},
  };
  for (const Change& change : changes) {
    for (size_t at : {size_t{0}, size_t{1023}, size_t{1024}, size_t{1500}, size_t{2999}}) {
      TLineStore store;
      std::vector<std::wstring> plain = Numbers(3000);
      store.Assign(plain);
      change.store(store, at);
      change.plain(plain, at);
      EXPECT_EQ(All(store), plain) << change.what << " at " << at;
    }
  }
}

TEST(MemoLines, InsertingManyLinesInOneChunkSplitsItAndKeepsTheOrder) {
  TLineStore store;
  std::vector<std::wstring> plain = Numbers(100);
  store.Assign(plain);
  for (int i = 0; i < 5000; ++i) {
    const std::wstring line = L"x" + std::to_wstring(i);
    store.Insert(50, line);
    plain.insert(plain.begin() + 50, line);
  }
  EXPECT_EQ(All(store), plain);
  store.Insert(store.Count(), L"end");
  EXPECT_EQ(store.Line(store.Count() - 1), L"end");
}

TEST(MemoLines, ErasingAWholeChunkKeepsTheLinesAfterIt) {
  TLineStore store;
  std::vector<std::wstring> plain = Numbers(3000);
  store.Assign(plain);
  for (int i = 0; i < 1024; ++i) {
    store.Erase(1024);
    plain.erase(plain.begin() + 1024);
  }
  EXPECT_EQ(All(store), plain);
}

// A splice, anywhere and of any size, against the same change on a plain list; what it takes out
// comes back as it was.
TEST(MemoLines, SpliceMatchesAPlainListAndGivesBackWhatItTook) {
  struct Case {
    size_t first, count, added;
  };
  const Case cases[] = {{0, 1, 1},      {0, 3000, 1},    {1023, 2, 3},  {1024, 1024, 0},
                        {500, 1, 2500}, {2999, 1, 5000}, {10, 2900, 7}, {1500, 1, 1}};
  for (const Case& c : cases) {
    TLineStore store;
    std::vector<std::wstring> plain = Numbers(3000);
    store.Assign(plain);
    std::vector<std::wstring> added;
    for (size_t i = 0; i < std::max<size_t>(c.added, 1); ++i)
      added.push_back(L"n" + std::to_wstring(i));
    TLineStore lines;
    lines.Assign(added);
    const TLineStore taken = store.Splice(c.first, c.count, std::move(lines));
    const auto at = plain.begin() + static_cast<long>(c.first);
    const std::vector<std::wstring> expected_taken(at, at + static_cast<long>(c.count));
    plain.erase(at, at + static_cast<long>(c.count));
    plain.insert(plain.begin() + static_cast<long>(c.first), added.begin(), added.end());
    EXPECT_EQ(All(store), plain) << c.first << " " << c.count << " " << c.added;
    EXPECT_EQ(All(taken), expected_taken) << c.first << " " << c.count << " " << c.added;
    // The store goes on working after the cuts and joins.
    store.Insert(c.first, L"again");
    plain.insert(plain.begin() + static_cast<long>(c.first), L"again");
    store.Erase(0);
    plain.erase(plain.begin());
    EXPECT_EQ(All(store), plain) << c.first << " " << c.count << " " << c.added;
  }
}

}  // namespace
