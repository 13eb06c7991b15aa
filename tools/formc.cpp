// Build tool: compiles a window description from its text form into the component stream.
//   formc INPUT OUTPUT
#include <cstdio>
#include <string>
#include <vector>

#include "errors/exceptions.h"
#include "platform/stream/component_stream.h"
#include "tools/form_text.h"
#include "tools/whole_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: formc INPUT OUTPUT\n");
    return 2;
  }
  try {
    const std::vector<uint8_t> text = ReadWholeFile(argv[1]);
    WriteWholeFile(argv[2],
                   EncodeComponentStream(ParseFormText(std::string(text.begin(), text.end()))));
  } catch (const Exception& e) {
    std::fprintf(stderr, "formc: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
