/*
 * Installs an application-wide event filter that writes an empty WM_CLASS on a top-level widget as
 * soon as it has a native window. The filter belongs to the application object, and without X11
 * none is installed.
 */
#include "platform/widgets/qt/x11/empty_window_class.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class TEmptyWindowClass : public QObject {
 public:
  TEmptyWindowClass(QApplication& platform, xcb_connection_t* connection)
      : QObject(&platform), connection_(connection) {}

  // A window's native handle exists from its WinIdChange on, before the window is mapped, which
  // is when the window manager reads WM_CLASS.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::WinIdChange || !object->isWidgetType()) return false;
    const auto* widget = static_cast<QWidget*>(object);
    // The handle also changes when a window is destroyed, and the id is then 0.
    if (!widget->isWindow() || widget->internalWinId() == 0) return false;
    // WM_CLASS is two null-terminated strings in a row, so two empty parts make two zero bytes.
    static const char kEmptyParts[2] = {'\0', '\0'};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(widget->internalWinId()), XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, sizeof kEmptyParts, kEmptyParts);
    // Without the flush the request could wait in xcb's buffer.
    xcb_flush(connection_);
    return false;
  }

 private:
  xcb_connection_t* connection_;
};

}  // namespace

void KeepWindowClassEmpty(QApplication& platform) {
  const auto* x11 = platform.nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return;
  platform.installEventFilter(new TEmptyWindowClass(platform, x11->connection()));
}
