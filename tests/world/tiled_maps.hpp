#pragma once

// Small maps in the forms Tiled writes, built here for the tests: a TMX map around given layers, tilesets over
// the fixture tiles (red, green, blue, yellow on a 2 x 2 grid of 32-pixel tiles), and the 3 x 2 layer
// "1 2 0 / 3 4 1" in each of Tiled's encodings.
#include <string>

#include "map_fixtures.hpp"

namespace tiled_maps {

inline std::string tiles_png() { return map_fixtures::fixture("tiles/tiles.png").string(); }
inline std::string tile_png(const std::string& colour) { return map_fixtures::fixture("tiles/" + colour + ".png").string(); }

// A map of `width` x `height` tiles of `tile` pixels; `extra` adds attributes ("infinite=\"1\"").
inline std::string tmx(const std::string& body, int width = 3, int height = 2, const std::string& extra = "",
                       int tile = 32) {
  const std::string size = std::to_string(tile);
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" width=")" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" tilewidth=\"" + size +
         "\" tileheight=\"" + size + "\" infinite=\"0\" " + extra + ">\n" + body + "</map>\n";
}

// The grid tileset of the fixture tiles, as the inside of a <tileset> element.
inline std::string grid_tileset_inside() {
  return R"( name="tiles" tilewidth="32" tileheight="32" tilecount="4" columns="2">
  <image source=")" + tiles_png() + R"(" width="64" height="64"/>
)";
}

inline std::string embedded_tileset(int first_gid = 1) {
  return "<tileset firstgid=\"" + std::to_string(first_gid) + "\"" + grid_tileset_inside() + "</tileset>\n";
}

// A .tsx file of the fixture tiles.
inline std::string tsx() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tileset version=\"1.10\" tiledversion=\"1.10.2\"" +
         grid_tileset_inside() + "</tileset>\n";
}

inline std::string tile_layer(const std::string& data, const std::string& name = "ground", int width = 3,
                              int height = 2) {
  return "<layer id=\"1\" name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\">\n" + data + "\n</layer>\n";
}

// The 3 x 2 layer "1 2 0 / 3 4 1" as Tiled stores it in each encoding.
inline const std::string CSV = "<data encoding=\"csv\">\n1,2,0,\n3,4,1\n</data>";
inline const std::string XML_TILES =
    R"(<data><tile gid="1"/><tile gid="2"/><tile/><tile gid="3"/><tile gid="4"/><tile gid="1"/></data>)";
inline const std::string BASE64 = "AQAAAAIAAAAAAAAAAwAAAAQAAAABAAAA";
inline const std::string ZLIB = "eJxjZGBgYGKAAGYgZgFiRiAGAACgAAw=";
inline const std::string GZIP = "H4sIAAAAAAACA2NkYGBgYoAAZiBmAWJGIAYA5GJCoxgAAAA=";
inline const std::string ZSTD = "KLUv/QRYwQAAAQAAAAIAAAAAAAAAAwAAAAQAAAABAAAAgFeI3Q==";

inline std::string base64_data(const std::string& text, const std::string& compression) {
  return "<data encoding=\"base64\"" + (compression.empty() ? std::string() : " compression=\"" + compression + "\"") +
         ">\n   " + text + "\n</data>";
}

}  // namespace tiled_maps
