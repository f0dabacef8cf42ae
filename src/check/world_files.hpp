#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "check/json_source.hpp"
#include "content/catalogue.hpp"

namespace check {

// The files of the world under check, found under its own folder rather than the one the game plays.
struct WorldFiles {
  std::filesystem::path root;

  std::filesystem::path path(content::Folder folder, std::string_view name) const;
  // A regular file of that name is there; an empty name never is.
  bool has(content::Folder folder, std::string_view name) const;
  // The regular files of a folder whose names end in `suffix`, in byte order.
  std::vector<std::string> names(content::Folder folder, std::string_view suffix) const;
  // A file's name as faults give it: relative to the world folder.
  std::string relative(const std::filesystem::path& file) const;
  // Reads a JSON file of a folder; syntax faults are reported.
  std::optional<JsonSource> read(content::Folder folder, std::string_view name) const;
};

// What the content files hold that the maps and the world as a whole are checked against.
struct ContentIndex {
  std::map<std::string, std::set<std::string>> books;  // room -> books, for every book file
  std::map<std::string, int> quiz_tasks;               // room -> number of task entries, for every quiz file
  std::set<std::pair<std::string, std::string>> help_pages;
  bool uses_memory = false;  // then the card back is needed
  bool uses_simon = false;   // then the Simon sounds are needed
};

// An object of a map as a fault names it: the file, the line and where Tiled shows it.
struct MapSpot {
  std::string file;
  int line = 0;
  std::string place;  // "Ebene "quiz", Spalte 5, Zeile 3"
};

// What the maps hold that the world as a whole is checked against.
struct MapIndex {
  std::set<std::string> maps;
  std::map<std::string, MapSpot> gate_rooms;                 // rooms whose quiz a gate opens, and a gate of each
  std::set<std::pair<std::string, std::string>> book_tiles;  // room, book
  std::set<std::string> door_targets;                        // maps some door leads to
};

}  // namespace check
