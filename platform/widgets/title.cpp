#include "platform/widgets/title.h"

std::string TitleFromExecutablePath(std::string_view path, std::string_view separators) {
  path = path.substr(0, 255);
  if (const size_t slash = path.find_last_of(separators); slash != std::string_view::npos)
    path.remove_prefix(slash + 1);
  if (const size_t dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
  return std::string(path);
}
