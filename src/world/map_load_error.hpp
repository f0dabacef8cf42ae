#pragma once

#include <stdexcept>

namespace world {

// A map file that cannot be turned into a map. The message starts with the file's path, so that one line on
// stderr tells the map author which file to fix and why.
class MapLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace world
