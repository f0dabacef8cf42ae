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
  MapLoadError(std::filesystem::path file, const std::string& reason, std::string fix = "")
      : std::runtime_error(file.string() + ": " + reason), file(std::move(file)), reason(reason), fix(std::move(fix)) {}

  std::filesystem::path file;
  std::string reason;
  std::string fix;  // what to do in Tiled for this cause; "" when fixing the named place is all
};

// A file in the maps folder that Tiled wrote but that is no map: a tileset or an object template that maps use.
class NotAMapError : public MapLoadError {
 public:
  using MapLoadError::MapLoadError;
};

}  // namespace world
