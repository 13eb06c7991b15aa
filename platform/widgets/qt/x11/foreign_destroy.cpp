/*
 * Watches the native X events for the destruction of one window and closes its widget in answer.
 * The watcher is a child of that widget, so it goes when the widget does, and it takes itself off
 * the application's filter list.
 */
#include "platform/widgets/qt/x11/foreign_destroy.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

class TForeignDestroyWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit TForeignDestroyWatch(QWidget& window) : QObject(&window), window_(&window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~TForeignDestroyWatch() override {
    // The application object may already be gone when a late window is destroyed.
    if (QCoreApplication* platform = QCoreApplication::instance())
      platform->removeNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || window_ == nullptr) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by a client's SendEvent; without it 0x91 and 0x11 both read
    // as 17, XCB_DESTROY_NOTIFY.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // The program's own windows are destroyed by the toolkit after they have stopped listening.
    if (destroyed->window != static_cast<xcb_window_t>(window_->internalWinId())) return false;
    // Queued, so the close runs from the event loop and not inside the native event's dispatch.
    QMetaObject::invokeMethod(window_.data(), &QWidget::close, Qt::QueuedConnection);
    return false;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

void CloseWhenDestroyedElsewhere(QWidget& window) {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  // The offscreen platform answers for X11 without a connection.
  if (x11 == nullptr || x11->connection() == nullptr) return;
  new TForeignDestroyWatch(window);
}
