#include "world/map_loader.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "store/game.hpp"
#include "world/map_load_error.hpp"

using store::GameData;

namespace world {

namespace fs = std::filesystem;

namespace {

const std::string MAP_SUFFIX = ".json";

fs::path maps_folder() { return GameData::get_abs_path("res/maps"); }

}  // namespace

void MapLoader::list_map_files() {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(maps_folder(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file_name = it->path().filename().string();
    std::error_code entry_ec;  // an entry that cannot be examined (a dangling link) is no map
    if (file_name.ends_with(MAP_SUFFIX) && it->is_regular_file(entry_ec)) {
      names.push_back(file_name.substr(0, file_name.size() - MAP_SUFFIX.size()));
    }
  }
  if (ec) std::cerr << maps_folder().string() << ": cannot list the maps, " << ec.message() << '\n';
  std::sort(names.begin(), names.end());
  file_count_ = names.size();
  map_file_names_.assign(names.begin(), names.end());
  listed_ = true;
}

MapLoadStep MapLoader::next() {
  if (!listed_) list_map_files();
  if (!map_file_names_.empty()) {
    const std::string name = map_file_names_.front();
    map_file_names_.pop_front();
    const fs::path file = maps_folder() / (name + MAP_SUFFIX);
    try {
      GameMap map = load_map(file);
      // Baked now, behind the loading bar, instead of in the first frames that show the map.
      if (map.picture) map.picture->bake_all();
      map_list_->insert_or_assign(name, std::move(map));
    } catch (const MapLoadError& e) {
      std::cerr << "map skipped: " << e.what() << '\n';
      failures_->insert_or_assign(name, e.what());
    } catch (const std::exception& e) {
      std::cerr << "map skipped: " << file.string() << ": " << e.what() << '\n';
      failures_->insert_or_assign(name, file.string() + ": " + e.what());
    }
  }
  const std::size_t remaining = map_file_names_.size();
  const auto count = static_cast<double>(file_count_);
  const double progress = file_count_ == 0 ? 100.0 : 100.0 * (count - static_cast<double>(remaining)) / count;
  return {remaining == 0, progress, map_list_, failures_};
}

namespace {
MapLoader& program_loader() {
  static MapLoader loader;
  return loader;
}
}  // namespace

MapLoadStep load_maps() { return program_loader().next(); }

void reset_map_loader() { program_loader() = MapLoader(); }

}  // namespace world
