// The system's errno values, told as the Windows numbers of the same refusals (os_error.h).
#pragma once

// The Windows number of the refusal that `errno_value` reports.
int OsErrorFromErrno(int errno_value);
