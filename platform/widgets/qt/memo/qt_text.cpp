/*
 * Joins the chunks of a piece into one QString, reading one-byte chunks as Latin-1 and copying
 * wide ones unchanged.
 */
#include "platform/widgets/qt/memo/qt_text.h"

QString QtText(const TTextPiece& piece) {
  QString all;
  all.reserve(piece.Length());
  for (const TTextChunk& p : piece.Parts()) {
    if (p.IsWide()) {
      all.append(QtView(p.Wide()));
    } else {
      const std::string_view narrow = p.Narrow();
      all.append(QLatin1StringView(narrow.data(), static_cast<qsizetype>(narrow.size())));
    }
  }
  return all;
}
