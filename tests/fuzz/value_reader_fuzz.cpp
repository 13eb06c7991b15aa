// Any bytes as a value file: the reader never crashes, yields at most one value per line plus
// one, leaves no code pending and the file released.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/errors/runtime_errors.h"
#include "valuefile/reader.h"

namespace {

const std::string& ValueFile() {
  static const std::string path = [] {
    char dir[] = "/tmp/chart-fuzz.XXXXXX";
    if (mkdtemp(dir) == nullptr) std::abort();
    return std::string(dir) + "/subor.txt";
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* out = std::fopen(ValueFile().c_str(), "wb");
  if (out == nullptr || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0)
    std::abort();

  size_t values = 0;
  int32_t value = 0;
  TextFile file;
  try {
    AssignFile(file, ValueFile());
    CloseOnExit release(file);
    Reset(file);
    while (!Eof(file)) {
      Readln(file, value);
      ++values;
    }
    CloseFile(file);
  } catch (const EInOutError& e) {
    if (e.ErrorCode != 106) std::abort();  // a file of bytes fails only on its words
  }
  if (values > LinesOfData(data, size) + 1) std::abort();
  if (InOutRes != 0) std::abort();
  if (file.mode != FileMode::Closed || file.handle.IsOpen() || !Released()) std::abort();
  return 0;
}
