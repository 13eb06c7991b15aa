// Signals that the system's defaults would end the program with, where a failed call should be
// reported instead.
#pragma once

// A write into a pipe whose reader has gone, or past the file-size limit, then fails with EPIPE or
// EFBIG, which the handle reports, rather than killing the program with SIGPIPE or SIGXFSZ.
void IgnoreWriteSignals();
