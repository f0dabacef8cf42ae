#pragma once

#include "engine/properties.hpp"
#include "world/tiled_json.hpp"

namespace world::tiled {

// The "properties" array of a map, layer, tile or object. Each entry's "type" decides the kind: "int" and
// "object" (an object id) are whole numbers, "float" a number, "bool" a flag, and "string", "color" and "file"
// are text. The members of a property of "class" type count as properties of the owner (a door's "next_map" may
// stand in a class "Tuer"), where the owner has none of that name itself.
// An entry without "type" takes the kind of its value. Absent "properties" give no properties.
engine::Properties read_properties(const Json& owner);

}  // namespace world::tiled
