/*
 * Moves a text file between its closed and open states, keeping handle, mode and buffer positions
 * in step. Failures are put in InOutRes, and opening and closing call CheckInOut last, once the
 * file's state is settled.
 */
#include "valuefile/text_file.h"

#include "app/errors/runtime_errors.h"
#include "valuefile/io_codes.h"

void SetInOutFromOsError(int os_error) {
  if (os_error != 0) InOutRes = static_cast<uint16_t>(InOutCodeFromOsError(os_error));
}

void OpenTextFile(TextFile& f, OpenResult (*open)(const std::string&), FileMode mode) {
  f.handle.Close();
  f.mode = FileMode::Closed;
  f.pos = f.end = 0;
  // The mode is still Closed here and changes only after success, so a refused open leaves nothing
  // half open.
  OpenResult r = open(f.name);
  if (r.error != 0) {
    SetInOutFromOsError(r.error);
  } else {
    f.handle = std::move(r.file);
    f.mode = mode;
  }
  CheckInOut();
}

void AssignFile(TextFile& f, std::string_view name) {
  f.handle.Close();
  f.mode = FileMode::Closed;
  f.pos = f.end = 0;
  f.line_break = "\r\n";
  f.name.assign(name.substr(0, 255));
}

void CloseFile(TextFile& f) {
  if (f.mode == FileMode::Closed) {
    InOutRes = 103;
  } else {
    bool failed = false;
    if (f.mode == FileMode::Output && f.pos > 0) {
      const TransferResult w = WriteOnce(f.handle.get(), f.buffer.data(), f.pos);
      // The failure is only noted, so the handle still gets closed; a short write counts as one.
      failed = w.error != 0 || w.count != f.pos;
    }
    const int close_error = f.handle.Close();
    // Closing a written file can be where a delayed write reports that the text never arrived.
    if (f.mode == FileMode::Output && (failed || close_error != 0)) InOutRes = 101;
    f.mode = FileMode::Closed;
    f.pos = f.end = 0;
  }
  CheckInOut();
}

// Skips CheckInOut, since raising while another exception unwinds would end the program.
CloseOnExit::~CloseOnExit() {
  if (file_.mode == FileMode::Closed) return;
  file_.handle.Close();
  file_.mode = FileMode::Closed;
  file_.pos = file_.end = 0;
}
