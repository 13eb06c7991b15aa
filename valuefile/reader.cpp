#include "valuefile/reader.h"

#include <cstring>

#include "app/errors/runtime_errors.h"
#include "platform/os/os_error.h"
#include "valuefile/number.h"

namespace {

constexpr uint8_t kEndMark = 0x1A;
constexpr uint8_t kCR = 0x0D;
constexpr uint8_t kLF = 0x0A;
constexpr size_t kMaxWord = 255;
// Up to 18 decimal digits cannot pass the decimal limit.
constexpr size_t kSafeDecimalDigits = 18;

bool IsBlank(uint8_t b) {
  return b <= 0x20 && b != kEndMark;
}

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
  // Most words are short decimal numbers lying whole in the buffer: read them in one pass.
  const size_t start = f.pos;
  {
    size_t p = start;
    const bool negative = buffer[p] == '-';
    if (negative || buffer[p] == '+') ++p;
    const size_t first_digit = p;
    uint64_t magnitude = 0;
    for (unsigned d; p < f.end && (d = buffer[p] - unsigned{'0'}) <= 9; ++p)
      magnitude = magnitude * 10 + d;
    if (p < f.end && buffer[p] <= 0x20 && p > first_digit &&
        p - first_digit <= kSafeDecimalDigits) {
      value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
      f.pos = p;
      return true;
    }
  }
  // A word ends at a blank, at the end mark (both at most 0x20) or at the end of the data.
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
  value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(read)));
  SkipLine(f);
  CheckInOut();
}
