// What assistive tools are told while a text box changes: text removed and inserted, the caret
// moved, the selection changed; each only when it did. Nothing is gathered while no tool listens,
// and an event carries only what changed, bounded (memo/accessible_bounds.h).
#pragma once

#include <QString>

#include "platform/widgets/qt/memo/document.h"

class QWidget;

class TMemoAccessibleEvents : public TMemoDocumentObserver {
 public:
  TMemoAccessibleEvents(QWidget& box, const TMemoDocument& document)
      : box_(box), document_(document) {}

  void TextChanging(qsizetype pos, qsizetype removed) override;
  void TextChanged(qsizetype pos, qsizetype removed, qsizetype inserted) override;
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
