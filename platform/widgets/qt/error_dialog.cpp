#include "platform/widgets/error_dialog.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/widgets/qt/alert_dialog.h"
#include "platform/widgets/qt/form.h"

namespace {

QString Latin1(const std::string& s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// A dialog of our own, and the label and button it is told through.
struct TErrorDialog::TParts {
  TAlertDialog dialog{nullptr};
  QLabel* message = nullptr;
  QPushButton* ok = nullptr;
};

TErrorDialog::TErrorDialog() : parts_(std::make_unique<TParts>()) {
  QDialog& dialog = parts_->dialog;
  dialog.setObjectName("errorDialog");
  dialog.setModal(true);

  auto* icon = new QLabel(&dialog);  // every widget here is owned by the dialog
  icon->setObjectName("icon");
  const int side = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
  icon->setPixmap(
      dialog.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &dialog).pixmap(side));
  icon->setAlignment(Qt::AlignTop);

  QLabel* const message = parts_->message = new QLabel(&dialog);
  message->setObjectName("message");
  message->setTextFormat(Qt::PlainText);
  message->setTextInteractionFlags(Qt::TextSelectableByMouse);

  QPushButton* const ok = parts_->ok = new QPushButton(QStringLiteral("&OK"), &dialog);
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
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Its native window, and with it the window icon's pixels, is made now, while memory is there:
  // a report after memory ran out may find none for it.
  dialog.winId();
}

TErrorDialog::~TErrorDialog() = default;

TDialogAnswer TErrorDialog::Show(const TForm* owner, const std::string& title,
                                 const std::string& text) {
  QDialog& dialog = parts_->dialog;
  // The title is made from the executable's file name, so it is decoded as file names are.
  dialog.setWindowTitle(QFile::decodeName(QByteArray::fromStdString(title)));
  QString shown = Latin1(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  parts_->message->setText(shown);
  dialog.setAccessibleDescription(shown);
  dialog.adjustSize();
  // It has no parent, so that it outlives every window; it stands over its owner as a child
  // dialog would.
  if (owner != nullptr) {
    QWidget* window = &owner->Window();
    dialog.winId();
    if (window->windowHandle() != nullptr)
      dialog.windowHandle()->setTransientParent(window->windowHandle());
    dialog.move(window->frameGeometry().center() - dialog.rect().center());
  }
  parts_->ok->setFocus();
  return dialog.exec() == QDialog::Accepted ? TDialogAnswer::Ok : TDialogAnswer::Cancel;
}
