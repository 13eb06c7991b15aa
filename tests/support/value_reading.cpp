#include "tests/support/value_reading.h"

#include "app/errors/exceptions.h"
#include "valuefile/reader.h"

ReadOutcome ReadValueFile(const std::string& path, int32_t variable_before) {
  ReadOutcome o;
  o.variable = variable_before;
  TextFile file;
  try {
    AssignFile(file, path);
    CloseOnExit release(file);
    Reset(file);
    while (!Eof(file)) {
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
