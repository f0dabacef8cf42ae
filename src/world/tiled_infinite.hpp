#pragma once

#include "world/tiled_json.hpp"

namespace world::tiled {

// Lays out an infinite map, in place, as the smallest finite map that holds the chunks of all its tile layers:
// every tile layer gets plain "data" of that size, and objects and image layers move with the tiles, so that
// everything keeps its place relative to the tiles. A finite map is left as it is.
void lay_out_finite(Json& map);

}  // namespace world::tiled
