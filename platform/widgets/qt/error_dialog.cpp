#include "platform/widgets/error_dialog.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/widgets/qt/alert_dialog.h"

namespace {

QString Latin1(const std::string& s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

TErrorDialog::TErrorDialog() : dialog_(std::make_unique<TAlertDialog>(nullptr)) {
  QDialog& dialog = *dialog_;
  dialog.setObjectName("errorDialog");
  dialog.setModal(true);

  auto* icon = new QLabel(&dialog);  // every widget here is owned by the dialog
  icon->setObjectName("icon");
  const int side = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
  icon->setPixmap(
      dialog.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &dialog).pixmap(side));
  icon->setAlignment(Qt::AlignTop);

  message_ = new QLabel(&dialog);
  message_->setObjectName("message");
  message_->setTextFormat(Qt::PlainText);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  ok_ = new QPushButton(QStringLiteral("&OK"), &dialog);
  ok_->setObjectName("okButton");
  ok_->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  cancel->setObjectName("cancelButton");
  QObject::connect(ok_, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

  auto* body = new QHBoxLayout;
  body->addWidget(icon);
  body->addWidget(message_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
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

TDialogAnswer TErrorDialog::Show(QWidget* owner, const std::string& title,
                                 const std::string& text) {
  QDialog& dialog = *dialog_;
  // The title is made from the executable's file name, so it is decoded as file names are.
  dialog.setWindowTitle(QFile::decodeName(QByteArray::fromStdString(title)));
  QString shown = Latin1(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  message_->setText(shown);
  dialog.setAccessibleDescription(shown);
  dialog.adjustSize();
  // It has no parent, so that it outlives every window; it stands over its owner as a child
  // dialog would.
  if (owner != nullptr) {
    QWidget* window = owner->window();
    dialog.winId();
    if (window->windowHandle() != nullptr)
      dialog.windowHandle()->setTransientParent(window->windowHandle());
    dialog.move(window->frameGeometry().center() - dialog.rect().center());
  }
  ok_->setFocus();
  return dialog.exec() == QDialog::Accepted ? TDialogAnswer::Ok : TDialogAnswer::Cancel;
}
