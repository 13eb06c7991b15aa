// Any bytes as a value file: the reader never crashes, yields at most one value per line plus
// one, leaves no code pending and the file released, and reads exactly what a plain model of the
// format, written separately below, reads.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "errors/runtime_errors.h"
#include "textfile/text_file.h"

namespace {

// The folder of the value file, removed when the fuzzing run ends.
char fuzz_dir[] = "/tmp/chart-fuzz.XXXXXX";

void RemoveFuzzDir() {
  unlink((std::string(fuzz_dir) + "/subor.txt").c_str());
  rmdir(fuzz_dir);
}

const std::string& ValueFile() {
  static const std::string path = [] {
    if (mkdtemp(fuzz_dir) == nullptr) std::abort();
    std::atexit(RemoveFuzzDir);
    return std::string(fuzz_dir) + "/subor.txt";
  }();
  return path;
}

size_t LinesOfData(const uint8_t* data, size_t size) {
  size_t lines = 1;
  for (size_t i = 0; i < size && data[i] != 0x1A; ++i) {
    if (data[i] == '\n') ++lines;
    if (data[i] == '\r') {
      ++lines;
      if (i + 1 < size && data[i + 1] == '\n') ++i;
    }
  }
  return lines;
}

// The reader let go of the file: a new opener can take its lock at once.
bool Released() {
  const int fd = open(ValueFile().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return ok;
}

// The format, the slow and obvious way, on the whole data at once.
bool ModelNumber(const std::vector<uint8_t>& w, int64_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < w.size() && (w[i] == '+' || w[i] == '-')) negative = w[i++] == '-';
  unsigned base = 10;
  if (i < w.size() && (w[i] == '$' || w[i] == 'x' || w[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < w.size() && w[i] == '0' && (w[i + 1] == 'x' || w[i + 1] == 'X')) {
    base = 16;
    i += 2;
  } else if (i < w.size() && w[i] == '%') {
    base = 2;
    ++i;
  } else if (i < w.size() && w[i] == '&') {
    base = 8;
    ++i;
  }
  if (i == w.size()) return false;
  const unsigned __int128 limit = base != 10 ? UINT64_MAX
                                  : negative ? (uint64_t{1} << 63)
                                             : INT64_MAX;
  unsigned __int128 magnitude = 0;
  for (; i < w.size(); ++i) {
    const uint8_t c = w[i];
    unsigned d = 99;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d >= base) return false;
    magnitude = magnitude * base + d;
    if (magnitude > limit) return false;
  }
  const uint64_t m = static_cast<uint64_t>(magnitude);
  value = static_cast<int64_t>(negative ? 0 - m : m);
  return true;
}

struct ModelResult {
  std::vector<int32_t> values;
  bool malformed = false;
};

ModelResult Model(const uint8_t* bytes, size_t size) {
  std::vector<uint8_t> data;
  for (size_t i = 0; i < size && bytes[i] != 0x1A; ++i) data.push_back(bytes[i]);
  ModelResult r;
  size_t pos = 0;
  const size_t n = data.size();
  while (pos < n) {
    while (pos < n && data[pos] <= 0x20) ++pos;
    int64_t value = 0;
    if (pos < n) {
      std::vector<uint8_t> word;
      while (pos < n && data[pos] > 0x20) word.push_back(data[pos++]);
      if (word.size() > 255 || !ModelNumber(word, value)) {
        r.malformed = true;
        return r;
      }
    }
    r.values.push_back(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))));
    while (pos < n) {
      const uint8_t b = data[pos++];
      if (b == '\n') break;
      if (b == '\r') {
        if (pos < n && data[pos] == '\n') ++pos;
        break;
      }
    }
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* out = std::fopen(ValueFile().c_str(), "wb");
  if (out == nullptr || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0)
    std::abort();

  std::vector<int32_t> read;
  bool malformed = false;
  int32_t value = 0;
  TextFile file;
  try {
    AssignFile(file, ValueFile());
    CloseOnExit release(file);
    Reset(file);
    while (!Eof(file)) {
      Readln(file, value);
      read.push_back(value);
    }
    CloseFile(file);
  } catch (const EInOutError& e) {
    if (e.ErrorCode != 106) std::abort();  // a file of bytes fails only on its words
    malformed = true;
  }
  if (read.size() > LinesOfData(data, size) + 1) std::abort();
  const ModelResult model = Model(data, size);
  if (read != model.values || malformed != model.malformed) std::abort();
  if (InOutRes != 0) std::abort();
  if (file.mode != FileMode::Closed || file.handle.IsOpen() || !Released()) std::abort();
  return 0;
}
