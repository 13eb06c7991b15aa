/*
 * Holds the X11 connection in one atomic pointer, set after the platform starts and cleared before
 * it closes; while the pointer is null, as off X11, the connection is never reported as lost.
 */
#include "platform/widgets/qt/x11/display_connection.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QApplication>

#include <atomic>

namespace {

// Read from whichever thread the toolkit reports on.
std::atomic<xcb_connection_t*> connection{nullptr};

}  // namespace

void WatchDisplayConnection(QApplication& platform) {
  if (const auto* x11 = platform.nativeInterface<QNativeInterface::QX11Application>())
    connection = x11->connection();
}

void ForgetDisplayConnection() {
  connection = nullptr;
}

bool DisplayConnectionLost() {
  xcb_connection_t* const c = connection;
  return c != nullptr && xcb_connection_has_error(c) != 0;
}
