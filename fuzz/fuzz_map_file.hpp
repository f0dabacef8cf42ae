#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_input_file.hpp"
#include "content/fault.hpp"
#include "world/map_load_error.hpp"
#include "world/tiled_map.hpp"

// Loads the fuzzer's bytes as a map file named with `suffix`, beside the tileset and template that the seed maps
// name, so that valid maps get as far as building sprites. A refused map is a MapLoadError; anything else that
// escapes, crashes or hangs is a fault.
inline void load_fuzz_map(const std::uint8_t* data, std::size_t size, std::string_view suffix) {
  const std::filesystem::path file = std::filesystem::path(FUNKELWERK_FUZZ_ROOT) / "res" / "maps" /
                                     ("fuzz_" + std::to_string(getpid()) + std::string(suffix));
  write_fuzz_input(file, data, size);
  const content::FaultCollector faults;  // a missing tile picture's fault, dropped with each run
  try {
    world::tiled::load_tiled_map(file, 1.0);
  } catch (const world::MapLoadError&) {
  }
  std::filesystem::remove(file);
}
