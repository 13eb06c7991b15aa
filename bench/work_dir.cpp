#include "bench/work_dir.h"

#include <filesystem>

#include "bench/value_files.h"

void EnterFolderWithValues(long count) {
  const std::filesystem::path file = ValueFileOf(count);
  const std::filesystem::path dir = file.parent_path() / ("run-" + std::to_string(count));
  std::filesystem::create_directories(dir);
  std::error_code ignored;
  std::filesystem::remove(dir / "subor.txt", ignored);
  // A second name of the same file, which Windows makes without the right to make links.
  std::filesystem::create_hard_link(file, dir / "subor.txt");
  std::filesystem::current_path(dir);
}
