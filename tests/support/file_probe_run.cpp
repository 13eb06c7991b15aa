/*
 * Builds shell command lines for the probe program, runs them through popen and keeps the first
 * output line and the exit status. Both public functions end in Run, and text that must reach the
 * shell as one word goes through Quoted first.
 */
#include "tests/support/file_probe_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

ProbeRun Run(const std::string& command) {
  ProbeRun r;
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return r;
  char line[256] = {};
  if (fgets(line, sizeof line, p) != nullptr) r.line = line;
  // Reads the rest of the output away, so that the child can finish writing and end with its own
  // status rather than on a broken pipe.
  while (fgets(line, sizeof line, p) != nullptr) {
  }
  const int status = pclose(p);
  if (status != -1 && WIFEXITED(status)) r.status = WEXITSTATUS(status);
  return r;
}

std::string Quoted(const std::string& s) {
  std::string q = "'";
  // Inside single quotes only the quote itself is special: it closes the text, adds an escaped
  // quote and reopens, so it's becomes 'it'\''s'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

ProbeRun RunFileProbeUnprivileged(const std::string& arguments, const std::string& dir) {
  const std::string as_user =
      geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  // The cd comes before setpriv in the command, so the folder is entered with the tests' own
  // rights.
  const std::string cd = dir.empty() ? "" : "cd " + Quoted(dir) + " && ";
  return Run(cd + as_user + FILE_PROBE_PROGRAM + " " + arguments);
}

ProbeRun RunFileProbeScript(const std::string& script) {
  std::string command = script;
  // Each search starts again from the front, so the program's path must not itself contain
  // {probe}, or the loop would not end.
  for (size_t at; (at = command.find("{probe}")) != std::string::npos;)
    command.replace(at, 7, FILE_PROBE_PROGRAM);
  return Run("sh -c " + Quoted(command));
}
