// The multi-line text box: editable, wrapping, without scroll bars; Tab leaves it.
#pragma once

#include <QPlainTextEdit>

#include <string>
#include <string_view>

#include "platform/widgets/control.h"
#include "platform/widgets/deferred_work.h"

class TMemo;

// The text box's lines.
class TMemoLines {
 public:
  explicit TMemoLines(TMemo& memo) : memo_(memo) {}
  // A new last line, at the very end of the text wherever the caret is, on a line of its own.
  void Append(std::string_view line);

 private:
  TMemo& memo_;
};

class TMemo : public QPlainTextEdit, public TControl, private DeferredWork {
 public:
  static const TControlClass Class;
  explicit TMemo(QWidget* parent);
  ~TMemo() override;

  void SetProperty(const StreamProperty& property) override;
  TMemoLines Lines() { return TMemoLines(*this); }

 private:
  friend class TMemoLines;
  // Appended lines are gathered and reach the text box in one edit, once the command is done.
  void Complete() override;
  bool EndsWithLineBreak() const;

  std::string pending_;
};
