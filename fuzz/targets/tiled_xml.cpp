// Tiled's XML reader on arbitrary bytes: once as text of any XML kind (map, tileset, template), and once as a
// .tmx map file beside a .tsx tileset and a .tx template that the seed maps name, so that valid maps get as far
// as building sprites. A refused file is a TiledFormatError or MapLoadError; anything else that escapes,
// crashes or hangs is a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "../fuzz_input_file.hpp"
#include "content/fault.hpp"
#include "world/map_load_error.hpp"
#include "world/tiled_map.hpp"
#include "world/tiled_xml.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    world::tiled::tiled_xml_to_json(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const world::tiled::TiledFormatError&) {
  }
  static const std::filesystem::path file =
      std::filesystem::path(FUNKELWERK_FUZZ_ROOT) / "res" / "maps" / ("fuzz_" + std::to_string(getpid()) + ".tmx");
  write_fuzz_input(file, data, size);
  const content::FaultCollector faults;  // a missing tile picture's fault, dropped with each run
  try {
    world::tiled::load_tiled_map(file, 1.0);
  } catch (const world::MapLoadError&) {
  }
  std::filesystem::remove(file);
  return 0;
}
