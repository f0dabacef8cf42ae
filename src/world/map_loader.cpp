#include "world/map_loader.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "content/catalogue.hpp"
#include "content/fault.hpp"
#include "content/json_source.hpp"
#include "world/map_load_error.hpp"

namespace world {

namespace fs = std::filesystem;

namespace {

fs::path maps_folder() { return content::folder_path(content::Folder::maps); }

}  // namespace

void report_unusable_map(const fs::path& file, const std::string& reason, const std::string& fix) {
  // A JSON map that is no JSON object at all is said as any world file's syntax fault, with its line and column.
  if (file.extension() != ".tmx" && !content::read_json_object(file)) return;
  content::report({.file = content::shown_name(file),
                   .reason = "die Karte lässt sich nicht laden und fehlt im Spiel (" + reason + ")",
                   .fix = fix.empty() ? "Öffne sie in Tiled, berichtige die genannte Stelle und speichere sie neu" : fix});
}

void MapLoader::list_map_files() {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(maps_folder(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file_name = it->path().filename().string();
    std::error_code entry_ec;  // an entry that cannot be examined (a dangling link) is no map
    if (content::map_name_of_file(file_name) && it->is_regular_file(entry_ec)) names.push_back(file_name);
  }
  if (ec) {
    content::report({.file = std::string(content::folder_name(content::Folder::maps)),
                     .reason = "der Ordner der Karten kann nicht gelesen werden (" + ec.message() + ")",
                     .fix = "Lege den Ordner an oder mache ihn lesbar"});
  }
  std::sort(names.begin(), names.end());
  file_count_ = names.size();
  map_file_names_.assign(names.begin(), names.end());
  listed_ = true;
}

MapLoadStep MapLoader::next() {
  if (!listed_) list_map_files();
  if (!map_file_names_.empty()) {
    const fs::path file = maps_folder() / map_file_names_.front();
    const std::string name = *content::map_name_of_file(map_file_names_.front());
    map_file_names_.pop_front();
    try {
      GameMap map = load_map(file);
      // Baked now, behind the loading bar, instead of in the first frames that show the map.
      if (map.picture) map.picture->bake_all();
      map_list_->emplace(name, std::move(map));  // of two files of one map, the first is played
    } catch (const NotAMapError&) {
      // A tileset or template beside the maps is read by the maps that use it.
    } catch (const MapLoadError& e) {
      report_unusable_map(file, e.reason, e.fix);
      failures_->insert_or_assign(name, e.what());
    } catch (const std::exception& e) {
      report_unusable_map(file, e.what());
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
