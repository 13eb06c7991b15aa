// Text for the clipboard that is put together only when someone pastes it.
#pragma once

#include <QMimeData>

#include "platform/widgets/memo/commands.h"
#include "platform/widgets/memo/text_store.h"

class TClipboardText : public QMimeData {
 public:
  explicit TClipboardText(TTextPiece text) : text_(std::move(text)) {}

  const TTextPiece& Piece() const { return text_; }

  QStringList formats() const override;
  bool hasFormat(const QString& mime_type) const override;

 protected:
  QVariant retrieveData(const QString& mime_type, QMetaType type) const override;

 private:
  TTextPiece text_;
};

// Puts `n` characters of `store` from `pos` on the clipboard, or in the selection buffer where the
// window system has one. The stretch shares the store's chunks: copying all of a long list costs
// next to nothing until someone pastes it.
void CopyToClipboard(const TTextStore& store, qsizetype pos, qsizetype n, bool selection_buffer);
// The clipboard's text, or the selection buffer's; empty where there is none.
QString ClipboardText(bool selection_buffer);
// What a box of this program put on the clipboard, or in the selection buffer, while it is still
// there (no other program has taken it since); else null. A paste of it shares its chunks.
const TTextPiece* OwnClipboardPiece(bool selection_buffer);
// Whether a paste would put anything in, without writing out the box's own copy.
bool ClipboardHasText(bool selection_buffer);

// The clipboard, or the selection buffer, as the editing commands use it.
class TQtClipboard final : public TMemoClipboard {
 public:
  explicit TQtClipboard(bool selection_buffer) : selection_buffer_(selection_buffer) {}

  void Put(const TTextStore& store, std::ptrdiff_t pos, std::ptrdiff_t n) override {
    CopyToClipboard(store, pos, n, selection_buffer_);
  }
  const TTextPiece* OwnPiece() override { return OwnClipboardPiece(selection_buffer_); }
  void UseText(const std::function<void(std::u16string_view)>& use) override;
  bool HasText() override { return ClipboardHasText(selection_buffer_); }

 private:
  bool selection_buffer_;
};
