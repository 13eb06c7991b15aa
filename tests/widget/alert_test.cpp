/*
 * Checks the role, name and description that Qt's accessibility interface gives for the error
 * dialog while it is open. Show blocks until it is answered, so WhileOpen arms a watcher first;
 * its callback copies the three values from inside the dialog's event loop, just before OK is
 * pressed. The test then compares the copies with the title and message it passed in.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <string>

#include "platform/widgets/error_dialog.h"
#include "platform/widgets/qt/accessibility.h"
#include "tests/widget/dialog_probe.h"

namespace {

// What assistive tools are told of the open error dialog.
struct Announced {
  QAccessible::Role role = QAccessible::NoRole;
  QString name, description;
};

Announced WhileOpen(const std::string& title, const std::string& text) {
  Announced seen_by_tools;
  DialogSeen seen;
  const auto answering = AnswerNextDialog(Answer::Ok, seen, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    // An early return leaves NoRole in seen_by_tools, so the role check reports the problem
    // instead of a crash here.
    if (dialog == nullptr) return;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(dialog);
    if (a == nullptr) return;
    seen_by_tools = {a->role(), a->text(QAccessible::Name), a->text(QAccessible::Description)};
  });
  // The dialog is built here, not by the application, so the tools' view of it is installed here.
  InstallAccessibility();
  TErrorDialog dialog;
  EXPECT_EQ(dialog.Show(nullptr, title, text), TDialogAnswer::Ok);
  EXPECT_TRUE(seen.shown);
  return seen_by_tools;
}

TEST(ErrorDialogForAssistiveTools, IsAnAlertWhoseTextIsTheMessage) {
  const struct {
    std::string title, text;
    // One "\n" is expected for each "\r" of text, leading ones included.
    QString description;
  } cases[] = {
      {"chart", "File not found.\r\rPress OK.\rPress Cancel.",
       "File not found.\n\nPress OK.\nPress Cancel."},
      {"plot", "\r\rx", "\n\nx"},
      {"", "Access denied.", "Access denied."},
  };
  for (const auto& c : cases) {
    const Announced a = WhileOpen(c.title, c.text);
    EXPECT_EQ(a.role, QAccessible::AlertMessage) << c.title;
    EXPECT_EQ(a.name, QString::fromStdString(c.title));
    EXPECT_EQ(a.description, c.description) << c.title;
  }
}

}  // namespace
