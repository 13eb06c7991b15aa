// A scratch folder for one test, removed with everything in it at the end.
#pragma once

#include <string>
#include <string_view>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The path of `name` in the folder, with the system's separator.
  std::string File(std::string_view name) const;
  // Writes `bytes` to the file `name` in the folder and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const;

 private:
  std::string path_;
};

// Reads a whole file ("" if it cannot); `exists` tells whether it could be opened.
std::string ReadFileBytes(const std::string& path, bool* exists = nullptr);
