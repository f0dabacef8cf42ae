#pragma once

#include "world/tiled_json.hpp"

namespace world::tiled {

// Rewrites the forms older Tiled versions (before 1.2) wrote into the current ones, in place: "properties" as an
// object of name and value with "propertytypes" beside it, a tileset's "tiles" as an object keyed by tile id
// with "tileproperties" and "tilepropertytypes" beside it. The "class" that Tiled 1.9 wrote for an object's or a
// tile's "type" becomes "type". Members of the wrong kind are left for the reader to refuse.
void modernise_map(Json& map);
void modernise_tileset(Json& tileset);
void modernise_template(Json& template_file);

}  // namespace world::tiled
