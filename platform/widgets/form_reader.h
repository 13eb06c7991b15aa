// Builds a window from its description: the stored properties, then each control in stored
// order, its field bound, its properties set and its events bound to the window's methods.
#pragma once

#include <cstdint>
#include <span>

#include "platform/widgets/form.h"

// Finds the description as the RCDATA resource named after the window's class.
void ReadFormDescription(TForm& form, const TFormClass& type);
void ApplyFormDescription(TForm& form, const TFormClass& type, std::span<const uint8_t> stream);
