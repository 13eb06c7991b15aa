// The writing side of the text-file handle.
#include <algorithm>
#include <string_view>

#include "errors/runtime_errors.h"
#include "textfile/decimal_text.h"
#include "textfile/handle.h"
#include "textfile/text_file.h"

namespace {

void Put(TextFile& f, std::string_view bytes) {
  if (f.mode != FileMode::Output) {
    InOutRes = 105;
    return;
  }
  // A full buffer goes out only when another byte arrives, so exactly 256 bytes stay pending until
  // the next Put or CloseFile. 300 bytes put into an empty buffer cause one write of 256 and leave
  // 44.
  while (!bytes.empty()) {
    if (f.pos == f.buffer.size()) WriteBuffer(f);
    const size_t n = std::min(bytes.size(), f.buffer.size() - f.pos);
    std::copy_n(bytes.data(), n, f.buffer.data() + f.pos);
    f.pos += n;
    bytes.remove_prefix(n);
  }
}

// Text as long as the width or longer goes out uncut; "42" in width 5 gets three spaces first.
void PutPadded(TextFile& f, std::string_view text, int width) {
  for (int i = static_cast<int>(text.size()); i < width; ++i) Put(f, " ");
  Put(f, text);
}

}  // namespace

void Rewrite(TextFile& f) {
  OpenTextFile(f, CreateForWriting, FileMode::Output);
}

void Write(TextFile& f, std::string_view text, int width) {
  PutPadded(f, text, width);
  CheckInOut();
}

void Write(TextFile& f, int32_t value, int width) {
  TDecimalDigits digits;
  PutPadded(f, DecimalText(value, digits), width);
  CheckInOut();
}

void Writeln(TextFile& f) {
  Put(f, f.line_break);
  CheckInOut();
}
