/*
 * Reads and writes whole files in binary mode, so no byte is translated, and turns stream failures
 * into exceptions.
 */
#include "tools/whole_file.h"

#include <fstream>
#include <iterator>

#include "errors/exceptions.h"

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception("cannot read " + path);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  // Reaching the end of the file is normal here; only bad() tells a failed read from it.
  if (in.bad()) throw Exception("cannot read " + path);
  return bytes;
}

void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Forces buffered bytes out so that a late failure shows; a failed open is caught here too, as
  // the stream is still in its failed state.
  if (!out.flush()) throw Exception("cannot write " + path);
}
