#include "platform/widgets/memo/line_breaks.h"

QString WithPlainBreaks(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out += u'\n';
    } else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      out += u'\n';
    } else {
      out += c;
    }
  }
  return out;
}
