/*
 * Writes a value file the first time its count is asked for and returns the same path after that.
 * The files share one scratch folder, removed with its contents when the program's statics are
 * destroyed.
 */
#include "bench/value_files.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>

namespace {

class Scratch {
 public:
  // A folder of its own in the system's temporary folder (Linux's and Windows's alike).
  Scratch() {
    std::random_device random;
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    std::filesystem::path made;
    // create_directory returns false for a folder that already exists, so another number is drawn
    // until the folder is new.
    do made = temp / ("chart-bench." + std::to_string(random()));
    while (!std::filesystem::create_directory(made));
    path = made.string();
  }
  ~Scratch() {
    // With an error_code these calls report failure instead of throwing out of the destructor.
    std::error_code ignored;
    // Windows removes no folder that is some process's current one.
    std::filesystem::current_path(std::filesystem::temp_directory_path(ignored), ignored);
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

}  // namespace

const std::string& ValueFileOf(long count) {
  static Scratch scratch;
  static std::map<long, std::string> files;
  auto [it, made] = files.try_emplace(count);
  if (!made) return it->second;
  it->second = scratch.path + "/subor-" + std::to_string(count) + ".txt";
  FILE* out = std::fopen(it->second.c_str(), "wb");
  if (out == nullptr) throw std::runtime_error("cannot write " + it->second);
  // The fixed seed repeats the same sequence for each file.
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> value(-1000, 1000);
  for (long i = 0; i < count; ++i) std::fprintf(out, "%d\r\n", value(random));
  std::fclose(out);
  return it->second;
}
