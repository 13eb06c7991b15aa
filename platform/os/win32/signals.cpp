#include "platform/os/signals.h"

// Windows sends no signal for a broken pipe or a file-size limit: the call itself fails.
void IgnoreWriteSignals() {}
