#include "platform/widgets/qt/x11/key_repeat.h"

#include <xcb/xcb.h>
// The keyboard extension's header names a field "explicit".
#define explicit explicit_field
#include <xcb/xkb.h>
#undef explicit

#include <QtGui/qguiapplication_platform.h>
#include <QApplication>

#include <cstdlib>
#include <memory>

namespace {

struct TFreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

}  // namespace

void AskForDetectableKeyRepeat(QApplication& platform) {
  const auto* x11 = platform.nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return;
  xcb_connection_t* const c = x11->connection();
  // The offscreen platform answers for X11 without a connection.
  if (c == nullptr) return;
  // The keyboard extension must be in use on the connection before it takes a request.
  const std::unique_ptr<xcb_xkb_use_extension_reply_t, TFreeReply> use(xcb_xkb_use_extension_reply(
      c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
  if (use == nullptr || use->supported == 0) return;
  constexpr uint32_t kDetectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  const std::unique_ptr<xcb_xkb_per_client_flags_reply_t, TFreeReply> flags(
      xcb_xkb_per_client_flags_reply(
          c,
          xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, kDetectable, kDetectable, 0, 0, 0),
          nullptr));
}
