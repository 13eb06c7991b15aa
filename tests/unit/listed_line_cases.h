// How listed lines join a text box's text: one table for the rule itself and for each system's
// box. A case starts from a text, then lists lines or types text at the end, in turn.
#pragma once

#include <string>
#include <vector>

struct ListedLineStep {
  std::vector<std::string> run;  // the lines one run of the bar chart lists, or else
  std::u16string typed;          // text typed at the end, its breaks as they come in
};

struct ListedLineCase {
  const char* what;
  std::u16string before;  // as the box's lines, each break a plain LF
  std::vector<ListedLineStep> steps;
  std::u16string after;  // lines separated by CR LF, as the box gives its text out
};

inline const std::vector<ListedLineCase>& ListedLineCases() {
  static const std::vector<ListedLineCase> cases = {
      {"an empty text", u"", {{{"5", "7"}, u""}}, u"5\r\n7\r\n"},
      {"a text that ends with a break", u"Memo1\n", {{{"5", "7"}, u""}}, u"Memo1\r\n5\r\n7\r\n"},
      {"a text that does not", u"Memo1", {{{"5", "7"}, u""}}, u"Memo1\r\n5\r\n7\r\n"},
      {"two runs",
       u"Memo1",
       {{{"5", "7"}, u""}, {{"5", "7"}, u""}},
       u"Memo1\r\n5\r\n7\r\n5\r\n7\r\n"},
      {"text typed before a run",
       u"Memo1",
       {{{"5", "7"}, u""}, {{}, u"abc"}, {{"5", "7"}, u""}},
       u"Memo1\r\n5\r\n7\r\nabc\r\n5\r\n7\r\n"},
      {"Enter at the end of the first line",
       u"Memo1",
       {{{}, u"\r"}, {{"5", "7"}, u""}},
       u"Memo1\r\n5\r\n7\r\n"},
      {"a pasted CR LF at the end", u"Memo1", {{{}, u"x\r\n"}, {{"5"}, u""}}, u"Memo1x\r\n5\r\n"},
      {"a line separator typed", u"a", {{{}, u"\u2028"}, {{"1"}, u""}}, u"a\r\n1\r\n"},
      {"an empty line listed", u"Memo1", {{{"", "-7"}, u""}}, u"Memo1\r\n\r\n-7\r\n"},
      {"a long line listed",
       u"",
       {{{std::string(100, '9')}, u""}},
       std::u16string(100, u'9') + u"\r\n"},
  };
  return cases;
}

// `plain` with every LF a CR LF.
inline std::u16string WithCrLf(const std::u16string& plain) {
  std::u16string out;
  for (const char16_t c : plain) {
    if (c == u'\n') out += u'\r';
    out += c;
  }
  return out;
}
