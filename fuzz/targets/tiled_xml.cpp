// Tiled's XML reader on arbitrary bytes: once as text of any XML kind (map, tileset, template), and once as a
// .tmx map file beside a .tsx tileset and a .tx template that the seed maps name, so that valid maps get as far
// as building sprites. A refused file is a TiledFormatError or MapLoadError; anything else that escapes,
// crashes or hangs is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../fuzz_map_file.hpp"
#include "world/tiled_xml.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    world::tiled::tiled_xml_to_json(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const world::tiled::TiledFormatError&) {
  }
  load_fuzz_map(data, size, ".tmx");
  return 0;
}
