#include "platform/widgets/qt/memo/line_breaks.h"

#include <algorithm>

namespace {

bool IsOtherBreak(char16_t c) {
  return c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

bool HasOtherBreaks(QStringView text) {
  // Blocks of a fixed size without a branch a character, so that the compiler does many
  // characters at once.
  constexpr qsizetype kBlock = 64;
  const char16_t* s = text.utf16();
  const qsizetype n = text.size();
  qsizetype i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    bool any = false;
    for (qsizetype j = 0; j < kBlock; ++j) any |= IsOtherBreak(s[i + j]);
    if (any) return true;
  }
  for (; i < n; ++i)
    if (IsOtherBreak(s[i])) return true;
  return false;
}

QString WithPlainBreaks(QStringView text) {
  const auto other_break = [](QChar c) { return IsOtherBreak(c.unicode()); };
  // Most texts have none: they are copied at once.
  const auto first = std::find_if(text.begin(), text.end(), other_break);
  QString out;
  out.reserve(text.size());
  out.append(text.first(first - text.begin()));
  for (qsizetype i = first - text.begin(); i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out += u'\n';
    } else if (other_break(c)) {
      out += u'\n';
    } else {
      out += c;
    }
  }
  return out;
}
