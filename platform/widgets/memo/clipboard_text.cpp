/*
 * Lists text/plain as its one format, yet also answers when parameters follow it, as in
 * "text/plain;charset=utf-8"; any other type gets an empty QVariant and the text is not joined.
 */
#include "platform/widgets/memo/clipboard_text.h"

#include <QStringList>
#include <QVariant>

namespace {

bool IsPlainText(const QString& mime_type) {
  return mime_type == u"text/plain" || mime_type.startsWith(u"text/plain;");
}

}  // namespace

QStringList TClipboardText::formats() const {
  return {QStringLiteral("text/plain")};
}

bool TClipboardText::hasFormat(const QString& mime_type) const {
  return IsPlainText(mime_type);
}

QVariant TClipboardText::retrieveData(const QString& mime_type, QMetaType) const {
  if (!IsPlainText(mime_type)) return {};
  return text_.Join();
}
