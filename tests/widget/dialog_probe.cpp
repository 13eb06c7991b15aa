/*
 * Lets a test answer a modal dialog although the test is blocked in the call that opened it.
 * AnswerNextDialog starts a 10 ms timer that fires inside the dialog's own event loop. Once a
 * visible dialog is the active modal widget, Inspect copies what it shows, the caller's function
 * runs and Give answers, last because the answer may close the dialog.
 */
#include "tests/widget/dialog_probe.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

void Inspect(QDialog& d, DialogSeen& seen) {
  seen.shown = true;
  seen.title = d.windowTitle().toStdString();
  if (auto* m = d.findChild<QLabel*>("message")) seen.text = m->text().toStdString();
  if (auto* icon = d.findChild<QLabel*>("icon")) {
    const QPixmap shown = icon->pixmap();
    seen.has_icon = !shown.isNull();
    // Drawn by the dialog's own style at the size shown, so that equal icons give equal images.
    const QPixmap error =
        d.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &d).pixmap(shown.size());
    seen.icon_is_the_error_icon = seen.has_icon && shown.toImage() == error.toImage();
  }
  std::vector<QPushButton*> buttons;
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (b->isVisible()) buttons.push_back(b);
  // Children are not found in screen order, so x decides which button is first.
  std::sort(buttons.begin(), buttons.end(),
            [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  if (buttons.size() == 2) {
    seen.first_button = buttons[0]->text().toStdString();
    seen.second_button = buttons[1]->text().toStdString();
    seen.first_is_default = buttons[0]->isDefault();
  }
}

void Give(QDialog& d, ::Answer answer) {
  switch (answer) {
    case Answer::Ok:
      d.findChild<QPushButton*>("okButton")->click();
      break;
    case Answer::Cancel:
      d.findChild<QPushButton*>("cancelButton")->click();
      break;
    case Answer::Enter:
      // Keys go to the focused widget, as when typed, or to the dialog if nothing has the focus.
      QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Return);
      break;
    case Answer::Escape:
      QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Escape);
      break;
    case Answer::CloseBox:
      d.close();
      break;
    case Answer::None:
      break;
  }
}

}  // namespace

std::unique_ptr<QObject> AnswerNextDialog(::Answer answer, DialogSeen& seen,
                                          std::function<void()> while_open) {
  auto poll = std::make_unique<QTimer>();
  QTimer* timer = poll.get();
  QObject::connect(timer, &QTimer::timeout, [timer, answer, &seen, while_open] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d == nullptr || !d->isVisible()) return;
    // Stopping first makes each watcher answer one dialog only, even if while_open runs events.
    timer->stop();
    Inspect(*d, seen);
    if (while_open) while_open();
    Give(*d, answer);
  });
  timer->start(10);
  return poll;
}
