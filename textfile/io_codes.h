#pragma once

// The input/output code for a failed operating-system call, by its Windows error number.
int InOutCodeFromOsError(int os_error);
