#include "bench/work_dir.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "bench/value_files.h"

void EnterFolderWithValues(long count) {
  const std::filesystem::path file = ValueFileOf(count);
  const std::filesystem::path dir = file.parent_path() / ("run-" + std::to_string(count));
  std::filesystem::create_directories(dir);
  std::error_code ignored;
  std::filesystem::remove(dir / "subor.txt", ignored);
  std::filesystem::create_symlink(file, dir / "subor.txt");
  if (chdir(dir.c_str()) != 0) throw std::runtime_error("cannot enter " + dir.string());
}
