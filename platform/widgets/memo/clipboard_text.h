// Text for the clipboard that is put together only when someone pastes it.
#pragma once

#include <QMimeData>

#include "platform/widgets/text_store.h"

class TTextMime : public QMimeData {
 public:
  explicit TTextMime(TTextPiece text) : text_(std::move(text)) {}

  QStringList formats() const override;
  bool hasFormat(const QString& mime_type) const override;

 protected:
  QVariant retrieveData(const QString& mime_type, QMetaType type) const override;

 private:
  TTextPiece text_;
};
