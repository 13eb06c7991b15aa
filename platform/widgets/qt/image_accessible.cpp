#include "platform/widgets/qt/image_accessible.h"

#include <QAccessibleWidget>

#include "platform/widgets/qt/image.h"

namespace {

class TImageAccessible : public QAccessibleWidget {
 public:
  explicit TImageAccessible(TImageWidget* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

  // A window description gives an image no caption, so its control name stands for one.
  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty()) s = widget()->objectName();
    return s;
  }
};

}  // namespace

QAccessibleInterface* ImageAccessibleFor(const QString&, QObject* object) {
  if (auto* image = dynamic_cast<TImageWidget*>(object)) return new TImageAccessible(image);
  return nullptr;
}
