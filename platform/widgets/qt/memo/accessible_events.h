// What assistive tools are told while a text box changes: text removed and inserted, the caret
// moved, the selection changed; each only when it did. Nothing is gathered while no tool listens,
// and an event carries only what changed, bounded (memo/accessible_bounds.h).
#pragma once

#include <QString>

#include "platform/widgets/memo/document.h"
#include "platform/widgets/qt/memo/qt_text.h"

class QWidget;

class TMemoAccessibleEvents : public TMemoDocumentObserver {
 public:
  TMemoAccessibleEvents(QWidget& box, const TMemoDocument& document)
      : box_(box), document_(document) {}

  void TextChanging(std::ptrdiff_t pos, std::ptrdiff_t removed) override;
  void TextChanged(std::ptrdiff_t pos, std::ptrdiff_t removed, std::ptrdiff_t inserted) override;
  void TextReset() override;
  void CaretChanged() override;

 private:
  QWidget& box_;
  const TMemoDocument& document_;
  QString removed_;
  // What the tools were last told.
  qsizetype caret_ = 0;
  qsizetype selection_start_ = 0;
  qsizetype selection_end_ = 0;
};
