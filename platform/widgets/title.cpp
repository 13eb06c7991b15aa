/*
 * Cuts the path to length, then takes its last part, then drops the extension, in that order:
 * "/opt/a.tar.gz" gives "a.tar".
 */
#include "platform/widgets/title.h"

namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx.
bool Continues(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string TitleFromExecutablePath(std::string_view path, std::string_view separators) {
  // Cut after whole characters: a cut by bytes could fall inside one.
  size_t end = 0;
  for (int characters = 0; characters < 255 && end < path.size(); ++characters) {
    ++end;
    while (end < path.size() && Continues(path[end])) ++end;
  }
  path = path.substr(0, end);
  if (const size_t slash = path.find_last_of(separators); slash != std::string_view::npos)
    path.remove_prefix(slash + 1);
  // A name whose only dot comes first, as ".tool", gives an empty title.
  if (const size_t dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
  return std::string(path);
}
