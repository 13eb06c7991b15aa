// The image control for screen readers and other assistive tools: a picture named after the
// control, described by what was drawn on it.
#pragma once

// Makes the accessibility layer describe every image control this way; once is enough.
void InstallImageAccessibility();
