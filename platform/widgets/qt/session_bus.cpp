#include "platform/widgets/qt/session_bus.h"

#include <QByteArray>
#include <QtGlobal>

void StartNoSessionBus() {
  // "disabled:" is the address the D-Bus libraries take for no bus at all.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("disabled:"));
}
