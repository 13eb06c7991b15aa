// How assistive tools see the layer's controls and dialogs.
#pragma once

// Installs the accessibility factories of the image control, the text box and the alert dialog.
// The application does it at start-up; calling it again changes nothing.
void InstallAccessibility();
