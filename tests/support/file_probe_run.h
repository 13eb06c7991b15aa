// Runs the file probe program (file_probe_main.cpp) in another process.
#pragma once

#include <string>

struct ProbeRun {
  std::string line;  // the first line it printed, "" for none
  int status = -1;   // its exit status, -1 when it did not exit normally
};

// As an unprivileged user when the tests run as root, so that refusals the superuser never meets
// apply; in the folder `dir` when it is not empty.
ProbeRun RunFileProbeUnprivileged(const std::string& arguments, const std::string& dir = "");
// Through `sh -c`, with `{probe}` in `script` standing for the probe program.
ProbeRun RunFileProbeScript(const std::string& script);
