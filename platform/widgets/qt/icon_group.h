// An icon group (the executable's "ICON" resource: square images at several sizes, each a 32-bit
// bitmap with alpha or a PNG image) as a QIcon that decodes an image only when its size is asked
// for. The window system is offered only the sizes it draws a window's icon at, so that the big
// images are neither decoded nor sent at start-up; any size can still be asked for.
#pragma once

#include <QByteArray>
#include <QIcon>

// The sides offered to the window system: the title bar and task list, the large icon, a window
// switcher.
inline constexpr int kWindowSystemIconSides[] = {16, 32, 48};

// The icon of the group's images; a null icon when the group holds no image it can read.
QIcon IconFromGroup(const QByteArray& group);
