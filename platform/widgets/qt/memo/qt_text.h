// The editing core's text as Qt takes it: a view of UTF-16 is a QStringView of the same
// characters, and a stretch of the store is made into a QString from its chunks as they are kept.
#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <string_view>

#include "platform/widgets/memo/text_store.h"

inline QStringView QtView(std::u16string_view text) {
  return {text.data(), static_cast<qsizetype>(text.size())};
}
inline std::u16string_view CoreView(QStringView text) {
  return {text.utf16(), static_cast<size_t>(text.size())};
}
QString QtText(const TTextPiece& piece);
inline QString QtMid(const TTextStore& store, std::ptrdiff_t pos, std::ptrdiff_t n) {
  return QtText(store.Piece(pos, n));
}
inline QString QtLine(const TTextStore& store, std::ptrdiff_t line) {
  return QtMid(store, store.LineStart(line), store.LineLength(line));
}
