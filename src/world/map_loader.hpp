#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "world/game_map.hpp"

namespace world {

using MapDictionary = std::map<std::string, GameMap>;

struct MapLoadStep {
  bool done = false;
  double progress = 0;                            // 0 to 100
  std::shared_ptr<const MapDictionary> map_list;  // the same dictionary at every step
  // Map name -> why that map was left out (the stderr line's text); the same dictionary at every step.
  std::shared_ptr<const std::map<std::string, std::string>> failures;
};

// Loads the maps of "res/maps" one per call, so that the start screen can draw its progress bar between two
// maps. Maps are the regular files ending in ".json", ".tmj" or ".tmx", named by the file name without it and
// loaded in plain byte order of their names; tilesets and templates among them are skipped. A map that cannot be loaded is left out and reported as a content fault; the game runs
// without it; an empty or missing folder is done at once, with progress 100 and no maps.
class MapLoader {
 public:
  MapLoader() = default;
  MapLoadStep next();

 private:
  void list_map_files();

  bool listed_ = false;                     // the folder is listed by the first call
  std::deque<std::string> map_file_names_;  // file names still to be loaded, in order
  std::shared_ptr<MapDictionary> map_list_ = std::make_shared<MapDictionary>();
  std::shared_ptr<std::map<std::string, std::string>> failures_ =
      std::make_shared<std::map<std::string, std::string>>();
  std::size_t file_count_ = 0;
};

// Says that a map is left out of the game, with the loader's reason (without the file's path) and the fix for
// its cause (a general one when the reason names the place to mend), in the one voice.
void report_unusable_map(const std::filesystem::path& file, const std::string& reason, const std::string& fix = "");

// The program's one loader, kept for the whole run.
MapLoadStep load_maps();
// Forgets what the program's loader has loaded, so that the next call starts anew (tests run many games).
void reset_map_loader();

}  // namespace world
