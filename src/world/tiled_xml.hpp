#pragma once

#include <string_view>

#include "world/tiled_json.hpp"

namespace world::tiled {

// Turns Tiled's XML formats (a .tmx map, a .tsx tileset, a .tx template) into the JSON that Tiled writes for
// the same file, so that one reader serves both: attributes become members of their kind (numbers, flags of
// "0"/"1"), child elements become the arrays and members of the JSON format, and CSV or <tile> layer data an
// array of ids. Base64 data stays text, with its encoding and compression beside it. Text that is no XML, or
// elements of the wrong kind, throw TiledFormatError.
Json tiled_xml_to_json(std::string_view text);

}  // namespace world::tiled
