#include "bench/value_files.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>

namespace {

class Scratch {
 public:
  Scratch() {
    char pattern[] = "/tmp/chart-bench.XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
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
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> value(-1000, 1000);
  for (long i = 0; i < count; ++i) std::fprintf(out, "%d\r\n", value(random));
  std::fclose(out);
  return it->second;
}
