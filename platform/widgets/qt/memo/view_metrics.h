// The text box's measures shared by its layout and its view.
#pragma once

#include <QtGlobal>

// Around the text, as Qt's plain text box has it.
constexpr qreal kMemoMargin = 4;
