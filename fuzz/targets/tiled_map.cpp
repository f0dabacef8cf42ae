// The Tiled map reader on arbitrary bytes as a map file. A refused map is a MapLoadError; anything else that
// escapes, crashes or hangs is a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "../fuzz_input_file.hpp"
#include "content/fault.hpp"
#include "world/map_load_error.hpp"
#include "world/tiled_map.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Beside the tileset that the seed maps name, so that valid maps get as far as building sprites.
  static const std::filesystem::path file =
      std::filesystem::path(FUNKELWERK_FUZZ_ROOT) / "res" / "maps" / ("fuzz_" + std::to_string(getpid()) + ".json");
  write_fuzz_input(file, data, size);
  const content::FaultCollector faults;  // a missing tile picture's fault, dropped with each run
  try {
    world::tiled::load_tiled_map(file, 1.0);
  } catch (const world::MapLoadError&) {
  }
  std::filesystem::remove(file);
  return 0;
}
