// The connection to the window system, watched so that its loss can be told apart from the
// toolkit's other messages.
#pragma once

class QApplication;

// Notes the started platform's X11 connection (no other window system is watched).
void WatchDisplayConnection(QApplication& platform);
// Stops watching, before the platform closes the connection itself.
void ForgetDisplayConnection();
// Whether the noted connection has broken: the display has gone away under the program.
bool DisplayConnectionLost();
