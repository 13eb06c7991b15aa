#include "valuefile/reader.h"

#include "app/errors/runtime_errors.h"
#include "platform/os/os_error.h"
#include "valuefile/number.h"

namespace {

constexpr uint8_t kEndMark = 0x1A;
constexpr uint8_t kCR = 0x0D;
constexpr uint8_t kLF = 0x0A;
constexpr size_t kMaxWord = 255;

bool IsBlank(uint8_t b) { return b <= 0x20 && b != kEndMark; }

// One read into the buffer. A failed read leaves it empty, so the data end there, and records the
// failure; a broken pipe is a plain end of the data.
bool Refill(TextFile& f) {
  f.pos = f.end = 0;
  const TransferResult r = ReadSome(f.handle.get(), f.buffer.data(), f.buffer.size());
  if (r.error == 0)
    f.end = r.count;
  else if (r.error != os_error::kBrokenPipe)
    SetInOutFromOsError(r.error);
  return f.end > 0;
}

bool HaveByte(TextFile& f) { return f.pos < f.end || Refill(f); }

bool OpenForInput(TextFile& f) {
  if (f.mode == FileMode::Input) return true;
  InOutRes = 104;
  return false;
}

// The first step of Readln: the value of the next record (0 where no word is left).
bool ReadValue(TextFile& f, int64_t& value) {
  while (HaveByte(f) && IsBlank(f.buffer[f.pos])) ++f.pos;
  value = 0;
  if (f.pos >= f.end || f.buffer[f.pos] == kEndMark) return true;
  uint8_t word[kMaxWord];
  size_t length = 0;
  while (HaveByte(f)) {
    const uint8_t b = f.buffer[f.pos];
    if (b <= 0x20) break;  // a blank, or the end mark
    // A word longer than 255 bytes is malformed: cutting it would read a wrong value as if it
    // were right (300 zeros and a 7 would read as 0).
    if (length == kMaxWord) return false;
    word[length++] = b;
    ++f.pos;
  }
  return ParseNumber(std::span(word, length), value);
}

// The second step of Readln: the rest of the line, its line break (LF, CR or CR LF) included.
void SkipLine(TextFile& f) {
  if (!HaveByte(f) || f.buffer[f.pos] == kEndMark) return;
  for (;;) {
    const uint8_t b = f.buffer[f.pos++];
    if (b == kLF) return;
    if (!HaveByte(f) || f.buffer[f.pos] == kEndMark) return;
    if (b == kCR) {
      if (f.buffer[f.pos] == kLF) ++f.pos;
      return;
    }
  }
}

}  // namespace

void Reset(TextFile& f) {
  if (f.mode != FileMode::Closed) f.handle.Close();
  f.mode = FileMode::Closed;
  f.pos = f.end = 0;
  OpenResult r = OpenExistingForReading(f.name);
  if (r.error != 0) {
    SetInOutFromOsError(r.error);
  } else {
    f.handle = std::move(r.file);
    f.mode = FileMode::Input;
  }
  CheckInOut();
}

bool Eof(TextFile& f) {
  bool at_end = true;
  if (OpenForInput(f)) at_end = !HaveByte(f) || f.buffer[f.pos] == kEndMark;
  CheckInOut();
  return at_end;
}

void Readln(TextFile& f, int32_t& value) {
  int64_t read = 0;
  if (OpenForInput(f) && !ReadValue(f, read)) InOutRes = 106;
  CheckInOut();
  value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(read)));
  SkipLine(f);
  CheckInOut();
}
