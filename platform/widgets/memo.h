// The multi-line text box: editable, wrapping, without scroll bars; Tab leaves it.
#pragma once

#include <QPlainTextEdit>

#include "platform/widgets/control.h"

class TMemo : public QPlainTextEdit, public TControl {
 public:
  static const TControlClass Class;
  explicit TMemo(QWidget* parent);

  void SetProperty(const StreamProperty& property) override;
};
