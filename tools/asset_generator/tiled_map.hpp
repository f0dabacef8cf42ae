#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace assets {

// A Tiled map under construction: tile layers and object layers of tile objects, in the order added,
// written in the Tiled JSON map format with the world tileset as its only, external tileset.
class TiledMap {
 public:
  struct Property {
    std::string name;
    nlohmann::json value;  // a string or a whole number
  };

  TiledMap(int width, int height, std::string background);

  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int col, int row) const { return col >= 0 && row >= 0 && col < width_ && row < height_; }

  void add_tile_layer(const std::string& name);
  void add_object_layer(const std::string& name);
  void set(const std::string& layer, int col, int row, int gid);
  int at(const std::string& layer, int col, int row) const;
  // A tile object covering the tile at (col, row).
  void add_object(const std::string& layer, int gid, int col, int row, std::vector<Property> properties);

  nlohmann::json to_json() const;
  void write(const std::filesystem::path& file) const;

 private:
  struct Layer {
    std::string name;
    bool objects;
    std::vector<int> data;
    nlohmann::json object_list = nlohmann::json::array();
  };
  Layer& layer(const std::string& name);
  const Layer& layer(const std::string& name) const;

  int width_, height_;
  std::string background_;
  std::vector<Layer> layers_;
  int next_object_id_ = 1;
};

}  // namespace assets
