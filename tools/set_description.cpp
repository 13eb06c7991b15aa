// Build tool: sets the description in a Windows program's version resource, the text Explorer
// and the task manager show for the file (the installer's uninstaller gets its own this way).
//   set_description FILE TEXT
#include <cstdio>
#include <string>
#include <vector>

#include "errors/exceptions.h"
#include "tools/installer_seal.h"
#include "tools/program_file.h"
#include "tools/whole_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: set_description FILE TEXT\n");
    return 2;
  }
  try {
    std::vector<uint8_t> file = ReadWholeFile(argv[1]);
    // The text as UTF-16, from ASCII: the descriptions are the program's name and version.
    std::u16string text;
    for (const char* c = argv[2]; *c != 0; ++c) {
      if (static_cast<unsigned char>(*c) > 0x7F) throw Exception("the text is not ASCII");
      text += static_cast<char16_t>(*c);
    }
    const bool sealed = IsSealed(file);
    file = WithProgramVersionText(std::move(file), u"FileDescription", text);
    if (sealed) Seal(file);
    WriteWholeFile(argv[1], file);
  } catch (const Exception& e) {
    std::fprintf(stderr, "set_description: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
