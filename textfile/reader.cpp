// The reading side of the text-file handle, and the value file's format: records of one value,
// each line's first word, blanks skipped, 0x1A ending the data.
#include <cstring>

#include "errors/runtime_errors.h"
#include "platform/os/os_error.h"
#include "textfile/handle.h"
#include "textfile/text_file.h"
#include "textfile/value_syntax.h"
#include "textfile/wrap32.h"

namespace {

constexpr uint8_t kEndMark = 0x1A;
constexpr uint8_t kCR = 0x0D;
constexpr uint8_t kLF = 0x0A;
constexpr size_t kMaxWord = 255;

bool IsBlank(uint8_t b) {
  return b <= 0x20 && b != kEndMark;
}

// One read into the buffer. A failed read leaves it empty, so the data end there, and records the
// failure; a broken pipe is a plain end of the data.
bool Refill(TextFile& f) {
  f.pos = f.end = 0;
  const TransferResult r = f.steps.read(f.handle.get(), f.buffer.data(), f.buffer.size());
  if (r.error == 0)
    f.end = r.count;
  else if (r.error != os_error::kBrokenPipe)
    SetInOutFromOsError(r.error);
  return f.end > 0;
}

bool HaveByte(TextFile& f) {
  return f.pos < f.end || Refill(f);
}

bool OpenForInput(TextFile& f) {
  if (f.mode == FileMode::Input) return true;
  InOutRes = 104;
  return false;
}

// The first step of Readln: the value of the next record (0 where no word is left).
bool ReadValue(TextFile& f, int64_t& value) {
  value = 0;
  const uint8_t* const buffer = f.buffer.data();
  for (;;) {
    while (f.pos < f.end && IsBlank(buffer[f.pos])) ++f.pos;
    if (f.pos < f.end || !Refill(f)) break;
  }
  if (f.pos >= f.end || buffer[f.pos] == kEndMark) return true;
  // Most words lie whole in the buffer: a word ends at a blank or at the end mark (both at most
  // 0x20), or at the end of the data.
  const size_t start = f.pos;
  if (const uint8_t* e = ShortDecimal(buffer + start, buffer + f.end, value);
      e != nullptr && e < buffer + f.end && *e <= 0x20) {
    f.pos = static_cast<size_t>(e - buffer);
    return true;
  }
  while (f.pos < f.end && buffer[f.pos] > 0x20) ++f.pos;
  size_t length = f.pos - start;
  if (f.pos < f.end)
    return length <= kMaxWord && ParseNumber(std::span(buffer + start, length), value);
  // The word runs on into the next fill. A word longer than 255 bytes is malformed: cutting it
  // would read a wrong value as if it were right (300 zeros and a 7 would read as 0).
  uint8_t word[kMaxWord];
  if (length > kMaxWord) return false;
  std::memcpy(word, buffer + start, length);
  while (Refill(f)) {
    while (f.pos < f.end && buffer[f.pos] > 0x20) ++f.pos;
    if (length + f.pos > kMaxWord) return false;
    std::memcpy(word + length, buffer, f.pos);
    length += f.pos;
    if (f.pos < f.end) break;
  }
  return ParseNumber(std::span(word, length), value);
}

// The second step of Readln: the rest of the line, its line break (LF, CR or CR LF, also split
// across two fills) included. It stops before an end mark.
void SkipLine(TextFile& f) {
  const uint8_t* const buffer = f.buffer.data();
  for (;;) {
    if (!HaveByte(f)) return;
    while (f.pos < f.end && buffer[f.pos] != kLF && buffer[f.pos] != kCR &&
           buffer[f.pos] != kEndMark)
      ++f.pos;
    if (f.pos == f.end) continue;
    const uint8_t b = buffer[f.pos];
    if (b == kEndMark) return;
    ++f.pos;
    if (b == kLF) return;
    if (HaveByte(f) && buffer[f.pos] == kLF) ++f.pos;
    return;
  }
}

}  // namespace

void Reset(TextFile& f) {
  OpenTextFile(f, OpenExistingForReading, FileMode::Input);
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
  value = Wrap32(read);
  SkipLine(f);
  CheckInOut();
}
