#pragma once

#include <cstdint>
#include <vector>

#include "world/tiled_json.hpp"

namespace world::tiled {

// The cells of a tile layer, row by row from the top, as raw global ids with their flip flags. "data" is a
// plain array or base64 text (uncompressed, zlib, gzip or zstd); anything that does not hold exactly `cell_count`
// cells throws TiledFormatError.
std::vector<std::uint32_t> read_tile_data(const Json& layer, std::size_t cell_count);

}  // namespace world::tiled
