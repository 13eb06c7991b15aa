#include "platform/widgets/memo/line_breaks.h"

#include <algorithm>

QString WithPlainBreaks(QStringView text) {
  const auto other_break = [](QChar c) {
    return c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
  };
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
