#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace world {

// A map file that cannot be turned into a map. The message starts with the file's path, so that one line on
// stderr tells the map author which file to fix and why.
class MapLoadError : public std::runtime_error {
 public:
  MapLoadError(std::filesystem::path file, const std::string& reason)
      : std::runtime_error(file.string() + ": " + reason), file(std::move(file)), reason(reason) {}

  std::filesystem::path file;
  std::string reason;
};

}  // namespace world
