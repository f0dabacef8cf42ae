#pragma once

#include "engine/properties.hpp"
#include "world/tiled_json.hpp"

namespace world::tiled {

// The "properties" array of a map, layer, tile or object. Each entry's "type" decides the kind: "int" and
// "object" (an object id) are whole numbers, "float" a number, "bool" a flag, and "string", "color" and "file"
// are text. Properties of "class" type are structured values that no map convention uses; they are left out.
// An entry without "type" takes the kind of its value. Absent "properties" give no properties.
engine::Properties read_properties(const Json& owner);

}  // namespace world::tiled
