// What assistive tools are told while a text box changes: text removed and inserted, the caret
// moved. Nothing is gathered while no tool listens.
#pragma once

#include <QString>

#include "platform/widgets/memo/document.h"

class QWidget;

class TMemoAccessibleEvents : public TMemoDocumentObserver {
 public:
  TMemoAccessibleEvents(QWidget& box, const TMemoDocument& document)
      : box_(box), document_(document) {}

  void TextChanging(qsizetype pos, qsizetype removed) override;
  void TextChanged(qsizetype pos, qsizetype removed, qsizetype inserted) override;
  void TextReset() override {}
  void CaretChanged() override;

 private:
  QWidget& box_;
  const TMemoDocument& document_;
  QString removed_;
};
