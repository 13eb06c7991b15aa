// A held key on X11. Unless a client asks otherwise, the X server repeats a held key as pairs of
// release and press, and the toolkit guesses from the events it has already read which release
// is real; on a busy machine it guesses wrong, and a push button held down clicks again and again.
#pragma once

class QApplication;

// Asks the X server to repeat a held key as presses alone and to send one release, when the key
// is let go, to this program. Elsewhere it does nothing.
void AskForDetectableKeyRepeat(QApplication& platform);
