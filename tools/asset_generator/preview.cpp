/*
 * Renders one PNG preview for each map JSON in res/maps, drawing tiles cut from
 * res/tiles/world.png. The map files are sorted so output and summary keep a stable order. Each
 * preview is filled with the background colour, then the non-blocking layers are drawn, then the
 * blocking ones, and one summary line is added for each file written.
 */
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "canvas.hpp"
#include "generator.hpp"
#include "tiles.hpp"

// Draws the maps the way the game stacks them: every layer in file order, except that layers whose
// name contains "blocking" come last, above everything else.
namespace assets {
namespace {

void draw_tile(cairo_t* cr, cairo_surface_t* tileset, int gid, double x, double y) {
  // A gid of 0 or below means no tile; gids count from 1, so index is one less.
  if (gid <= 0) return;
  const int index = gid - 1;
  Saved saved(cr);
  cairo_rectangle(cr, x, y, TILE, TILE);
  cairo_clip(cr);
  // Clipping to a single cell and shifting the whole tileset makes only the wanted tile show. If
  // TILESET_COLUMNS were 8, gid 11 gives index 10, which is column 2 and row 1.
  cairo_set_source_surface(cr, tileset, x - (index % TILESET_COLUMNS) * TILE, y - (index / TILESET_COLUMNS) * TILE);
  cairo_paint(cr);
}

void draw_layer(cairo_t* cr, cairo_surface_t* tileset, const nlohmann::json& layer, int width) {
  if (layer["type"] == "tilelayer") {
    const auto& data = layer["data"];
    // Tile data is row-major: entry i lies in column i % width and row i / width.
    for (size_t i = 0; i < data.size(); ++i)
      draw_tile(cr, tileset, data[i].get<int>(), static_cast<double>(i % width) * TILE,
                static_cast<double>(i / width) * TILE);
    return;
  }
  for (const auto& object : layer["objects"])
    draw_tile(cr, tileset, object["gid"].get<int>(), object["x"].get<double>(), object["y"].get<double>() - TILE);
}

}  // namespace

Summary render_previews(const std::filesystem::path& res, const std::filesystem::path& out) {
  const Canvas tileset = Canvas::load_png(res / "tiles" / "world.png");
  std::filesystem::create_directories(out);
  std::vector<std::filesystem::path> maps;
  for (const auto& entry : std::filesystem::directory_iterator(res / "maps"))
    if (entry.path().extension() == ".json") maps.push_back(entry.path());
  std::sort(maps.begin(), maps.end());
  Summary summary;
  for (const auto& file : maps) {
    const auto map = nlohmann::json::parse(std::ifstream(file));
    const int width = map["width"], height = map["height"];
    Canvas picture(width * TILE, height * TILE);
    const std::string colour = map.value("backgroundcolor", "#efdecd");
    // This expects "#rrggbb": it drops the "#" and reads the rest as hex.
    set_color(picture.cr(), hex(std::stoul(colour.substr(1), nullptr, 16)));
    cairo_paint(picture.cr());
    // The first pass draws layers without "blocking" in their name, the second those with it, so
    // walls end up on top.
    for (const bool walls : {false, true})
      for (const auto& layer : map["layers"])
        if ((layer["name"].get<std::string>().find("blocking") != std::string::npos) == walls)
          draw_layer(picture.cr(), tileset.surface(), layer, width);
    const auto target = out / (file.stem().string() + ".png");
    picture.write_png(target);
    summary.push_back("preview " + target.string());
  }
  return summary;
}

}  // namespace assets
