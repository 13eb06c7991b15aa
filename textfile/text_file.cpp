/*
 * Takes a text-file handle between its closed and open states. Release puts it back to the empty
 * closed state, and OpenTextFile, AssignFile and CloseFile all pass through it. Failures are only
 * noted in InOutRes along the way. Opening and closing call CheckInOut as their last step, so the
 * handle is already in its final state when an error is raised.
 */
#include "textfile/text_file.h"

#include "errors/runtime_errors.h"
#include "textfile/handle.h"
#include "textfile/io_codes.h"

void Release(TextFile& f) {
  if (f.handle.IsOpen()) f.steps.close(f.handle.Release());
  f.mode = FileMode::Closed;
  f.pos = f.end = 0;
  f.length_at_open = -1;
  f.bytes_read = 0;
}

void WriteBuffer(TextFile& f) {
  const TransferResult w = f.steps.write(f.handle.get(), f.buffer.data(), f.pos);
  if (w.error != 0 || w.count != f.pos) InOutRes = 101;
  f.pos = 0;
}

void SetInOutFromOsError(int os_error) {
  if (os_error != 0) InOutRes = static_cast<uint16_t>(InOutCodeFromOsError(os_error));
}

void OpenTextFile(TextFile& f, OpenResult (*open)(const std::string&), FileMode mode) {
  Release(f);
  OpenResult r = open(f.name);
  if (r.error != 0) {
    SetInOutFromOsError(r.error);
  } else {
    // The mode changes only after a successful open, so a refused file stays Closed from the
    // Release above.
    f.handle = std::move(r.file);
    f.mode = mode;
    f.length_at_open = r.length;
  }
  CheckInOut();
}

void AssignFile(TextFile& f, std::string_view name) {
  Release(f);
  f.steps = FileSteps{};
  f.line_break = "\r\n";
  f.name.assign(name.substr(0, 255));
}

void CloseFile(TextFile& f) {
  if (f.mode == FileMode::Closed) {
    InOutRes = 103;
  } else {
    const bool output = f.mode == FileMode::Output;
    if (output && f.pos > 0) WriteBuffer(f);
    // Closing a written file can be where a delayed write reports that the text never arrived.
    if (f.steps.close(f.handle.Release()) != 0 && output) InOutRes = 101;
    // Runs before the check, so the handle ends closed even when the last write failed.
    Release(f);
  }
  CheckInOut();
}

CloseOnExit::~CloseOnExit() {
  if (file_.mode != FileMode::Closed) Release(file_);
}
