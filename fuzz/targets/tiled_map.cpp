// The Tiled map reader on arbitrary bytes as a map file. A refused map is a MapLoadError; anything else that
// escapes, crashes or hangs is a fault.
#include <cstddef>
#include <cstdint>

#include "../fuzz_map_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  load_fuzz_map(data, size, ".json");
  return 0;
}
