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

// A regular file whose data end before the length it had at the open was cut short while it was
// read: no other opener may change it, but a program that does not lock can. Some files report a
// length their content never reaches (a system file reports a page for a few bytes); their length
// is unchanged, and their data have simply ended.
bool CutShort(const TextFile& f) {
  return f.bytes_read < f.length_at_open && LengthNow(f.handle.get()) < f.length_at_open;
}

// One read into the buffer. A failed read leaves it empty, so the data end there, and records the
// failure; a broken pipe is a plain end of the data. A file cut short ends with code 100.
bool Refill(TextFile& f) {
  f.pos = f.end = 0;
  const TransferResult r = f.steps.read(f.handle.get(), f.buffer.data(), f.buffer.size());
  if (r.error == 0) {
    f.end = r.count;
    f.bytes_read += static_cast<long long>(r.count);
    if (r.count == 0 && CutShort(f)) InOutRes = 100;
  } else if (r.error != os_error::kBrokenPipe) {
    SetInOutFromOsError(r.error);
  }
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

// A word that does not end in the buffer runs on into the next fills. A word longer than 255 bytes
// is malformed: cutting it would read a wrong value as if it were right (300 zeros and a 7 would
// read as 0). Kept out of line: it is rare, and its word buffer would weigh on every value.
[[gnu::noinline]] bool ReadSplitWord(TextFile& f, size_t start, int64_t& value) {
  const uint8_t* const buffer = f.buffer.data();
  size_t length = f.end - start;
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

// The first step of Readln: the value of the next record (0 where no word is left). The scans
// keep the position in a local: stored through the handle, every byte read would have to reload it.
bool ReadValue(TextFile& f, int64_t& value) {
  value = 0;
  const uint8_t* const buffer = f.buffer.data();
  size_t pos = f.pos;
  for (;;) {
    while (pos < f.end && IsBlank(buffer[pos])) ++pos;
    if (pos < f.end) break;
    if (!Refill(f)) return true;
    pos = 0;
  }
  f.pos = pos;
  if (buffer[pos] == kEndMark) return true;
  // Most words lie whole in the buffer: a word ends at a blank or at the end mark (both at most
  // 0x20), or at the end of the data.
  const size_t start = pos;
  const uint8_t* const data_end = buffer + f.end;
  if (const uint8_t* e = ShortDecimal(buffer + start, data_end, value);
      e != nullptr && e < data_end && *e <= 0x20) {
    f.pos = static_cast<size_t>(e - buffer);
    return true;
  }
  while (pos < f.end && buffer[pos] > 0x20) ++pos;
  f.pos = pos;
  if (pos == f.end) return ReadSplitWord(f, start, value);
  const size_t length = pos - start;
  return length <= kMaxWord && ParseNumber(std::span(buffer + start, length), value);
}

// The second step of Readln: the rest of the line, its line break (LF, CR or CR LF, also split
// across two fills) included. It stops before an end mark.
void SkipLine(TextFile& f) {
  const uint8_t* const buffer = f.buffer.data();
  // The common case: the value's own CR LF, both in the buffer.
  if (f.pos + 1 < f.end && buffer[f.pos] == kCR && buffer[f.pos + 1] == kLF) {
    f.pos += 2;
    return;
  }
  for (;;) {
    if (!HaveByte(f)) return;
    size_t pos = f.pos;
    while (pos < f.end && buffer[pos] != kLF && buffer[pos] != kCR && buffer[pos] != kEndMark)
      ++pos;
    f.pos = pos;
    if (pos == f.end) continue;
    const uint8_t b = buffer[pos];
    if (b == kEndMark) return;
    f.pos = ++pos;
    if (b == kLF) return;
    if (pos < f.end ? buffer[pos] == kLF : HaveByte(f) && buffer[f.pos] == kLF) ++f.pos;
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
