// The multi-line text box: editable, wrapping, without scroll bars; Tab leaves it.
#pragma once

#include <QPlainTextEdit>

#include <string>
#include <string_view>

#include "platform/widgets/control.h"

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

class TMemo : public QPlainTextEdit, public TControl {
 public:
  static const TControlClass Class;
  explicit TMemo(QWidget* parent);
  ~TMemo() override;

  void SetProperty(const StreamProperty& property) override;
  TMemoLines Lines() { return TMemoLines(*this); }
  // The whole text, lines separated by "\n", with every appended line in it.
  QString Text();

  // Appended lines are gathered and reach the text box in one edit: here, which runs before the
  // window is next painted or any dialog opens.
  static void FlushAll();

 private:
  friend class TMemoLines;
  void Flush();
  bool EndsWithLineBreak() const;

  std::string pending_;
};
