#pragma once

#include <filesystem>

#include "world/tiled_json.hpp"

namespace world::tiled {

// Merges every object that names a "template" (.tx or .tj, relative to the map's folder) with that template's
// object, in place: the instance's own members and properties win over the template's. A template's tile is
// renumbered into the map's tilesets; a tileset the map does not list yet is added to the map's "tilesets".
// A missing or broken template throws TiledFormatError naming it.
void resolve_templates(Json& map, const std::filesystem::path& map_folder);

}  // namespace world::tiled
