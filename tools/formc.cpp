// Build tool: compiles a window description from its text form into the component stream.
//   formc INPUT OUTPUT
#include <cstdio>
#include <fstream>
#include <sstream>

#include "errors/exceptions.h"
#include "platform/stream/component_stream.h"
#include "tools/form_text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: formc INPUT OUTPUT\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw Exception(std::string("cannot read ") + argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<uint8_t> bytes = EncodeComponentStream(ParseFormText(text.str()));
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw Exception(std::string("cannot write ") + argv[2]);
  } catch (const Exception& e) {
    std::fprintf(stderr, "formc: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
