// The text box for screen readers and other assistive tools: its text, caret and selection,
// and editing through them.
#pragma once

// Makes the accessibility layer describe every text box this way; once is enough.
void InstallMemoAccessibility();
