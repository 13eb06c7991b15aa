/*
 * Puts pieces of a memo's text on the clipboard and reads text back. A copy stores the piece
 * itself, and a QString is made only when a reader retrieves the data. Where the platform has no
 * selection buffer, requests for it copy nothing and read as empty.
 */
#include "platform/widgets/qt/memo/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <QVariant>

#include "platform/widgets/qt/memo/qt_text.h"

namespace {

bool IsPlainText(const QString& mime_type) {
  // Parameters are accepted, as in "text/plain;charset=utf-8", but not a longer subtype such as
  // "text/plainer".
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
  return QtText(text_);
}

void CopyToClipboard(const TTextStore& store, qsizetype pos, qsizetype n, bool selection_buffer) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (selection_buffer && !clipboard->supportsSelection()) return;
  // The clipboard takes ownership of the new object.
  clipboard->setMimeData(new TClipboardText(store.Piece(pos, n)),
                         selection_buffer ? QClipboard::Selection : QClipboard::Clipboard);
}

QString ClipboardText(bool selection_buffer) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (selection_buffer && !clipboard->supportsSelection()) return {};
  return clipboard->text(selection_buffer ? QClipboard::Selection : QClipboard::Clipboard);
}

// The pointer refers into the clipboard's own data, so it must not be kept past the next clipboard
// change.
const TTextPiece* OwnClipboardPiece(bool selection_buffer) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (selection_buffer && !clipboard->supportsSelection()) return nullptr;
  // Once another program takes the clipboard, Qt holds that program's data instead of ours.
  const auto* own = dynamic_cast<const TClipboardText*>(
      clipboard->mimeData(selection_buffer ? QClipboard::Selection : QClipboard::Clipboard));
  return own != nullptr ? &own->Piece() : nullptr;
}

bool ClipboardHasText(bool selection_buffer) {
  // Our own piece answers without being converted to a QString.
  if (const TTextPiece* own = OwnClipboardPiece(selection_buffer)) return !own->IsEmpty();
  return !ClipboardText(selection_buffer).isEmpty();
}

void TQtClipboard::UseText(const std::function<void(std::u16string_view)>& use) {
  const QString text = ClipboardText(selection_buffer_);
  // The view is over the local string, so the callback must copy whatever it keeps; for empty text
  // it isn't called.
  if (!text.isEmpty()) use(CoreView(text));
}
