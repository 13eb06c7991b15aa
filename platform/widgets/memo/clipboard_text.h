// Text for the clipboard that is put together only when someone pastes it.
#pragma once

#include <QMimeData>

#include "platform/widgets/memo/text_store.h"

class TClipboardText : public QMimeData {
 public:
  explicit TClipboardText(TTextPiece text) : text_(std::move(text)) {}

  QStringList formats() const override;
  bool hasFormat(const QString& mime_type) const override;

 protected:
  QVariant retrieveData(const QString& mime_type, QMetaType type) const override;

 private:
  TTextPiece text_;
};
