/*
 * Runs a whole read of a value file and turns what it raises into a code and message. Values read
 * before a failure stay in the outcome.
 */
#include "tests/support/value_reading.h"

#include "errors/exceptions.h"

ReadOutcome ReadValueFile(const std::string& path, int32_t variable_before,
                          const FileSteps& steps) {
  ReadOutcome o;
  o.variable = variable_before;
  TextFile file;
  try {
    AssignFile(file, path);
    file.steps = steps;
    CloseOnExit release(file);
    Reset(file);
    while (!Eof(file)) {
      // Reading straight into the outcome shows what a failed read leaves in the variable.
      Readln(file, o.variable);
      o.values.push_back(o.variable);
    }
    CloseFile(file);
  } catch (const EInOutError& e) {
    o.code = e.ErrorCode;
    o.message = e.Message();
  } catch (const Exception& e) {
    o.code = -1;
    o.message = e.Message();
  }
  return o;
}
