/*
 * Builds a modal error dialog with an icon, a selectable message and OK and Cancel buttons, runs
 * it and turns its result into an answer. The dialog lives on the stack, so its widgets go with it
 * when the function returns.
 */
#include "platform/widgets/message_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/widgets/alert_dialog.h"

namespace {

QString Latin1(const std::string& s) {
  // The size is passed along, so a zero byte inside the string does not end it.
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

DialogAnswer ShowErrorDialog(QWidget* owner, const std::string& title, const std::string& text) {
  TAlertDialog dialog(owner);
  dialog.setObjectName("errorDialog");
  dialog.setWindowTitle(Latin1(title));
  dialog.setModal(true);

  auto* icon = new QLabel(&dialog);  // every widget here is owned by the dialog
  icon->setObjectName("icon");
  const int side = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
  icon->setPixmap(
      dialog.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &dialog).pixmap(side));
  icon->setAlignment(Qt::AlignTop);

  QString shown = Latin1(text);
  // Carriage returns serve as line breaks in the text: "a\rb" shows as two lines.
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  auto* message = new QLabel(shown, &dialog);
  message->setObjectName("message");
  // Plain text, so that "<b>" in a message shows as typed and is not read as markup.
  message->setTextFormat(Qt::PlainText);
  message->setTextInteractionFlags(Qt::TextSelectableByMouse);
  dialog.setAccessibleDescription(shown);

  auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
  ok->setObjectName("okButton");
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  cancel->setObjectName("cancelButton");
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

  auto* body = new QHBoxLayout;
  body->addWidget(icon);
  body->addWidget(message, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(body);
  layout->addLayout(buttons);
  // Keeps the dialog at the size its contents ask for.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  ok->setFocus();
  // A result other than Accepted counts as Cancel, not just a click on that button.
  return dialog.exec() == QDialog::Accepted ? DialogAnswer::Ok : DialogAnswer::Cancel;
}
