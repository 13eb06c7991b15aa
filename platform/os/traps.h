// The processor's traps as run-time errors: what the system would end the program with, with
// nothing said, is reported instead.
#pragma once

#include <cstdint>

// From the call on, a trap of error severity on the calling thread, raised in the program's own
// code, a stack overflow, or any trap that nothing else handles, calls `report` with the
// run-time error code of the trap (216 for an access violation, 202 for a stack overflow...). It
// runs on a stack of its own, made here, so that a stack overflow has room to be reported. The
// trapped code is never returned to: `report` ends the program, and the program ends with 217
// if it returns, or at once when another trap comes while it runs.
void ReportTraps(void (*report)(int32_t code));
