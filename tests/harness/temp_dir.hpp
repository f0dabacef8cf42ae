#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it at the end of its scope.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "funkelwerk");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes a text file, creating its folders.
void write_text(const std::filesystem::path& file, const std::string& contents);
std::string read_text(const std::filesystem::path& file);

}  // namespace testing_support
