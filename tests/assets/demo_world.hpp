/*
 * Helpers for the map and content tests that read the demo world straight from disk. `maps` loads
 * the ten maps once and keeps them for every later call. `layer`, `objects` and `property` look up
 * named entries in a map's layers and objects. The PNG and WAV helpers check only a file's header
 * bytes.
 */
#pragma once

// Reading the committed demo world under res/ with nlohmann-json only, independent of the game's loaders,
// for the map and content checks.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace demo_world {

namespace fs = std::filesystem;
using nlohmann::json;
using Cell = std::pair<int, int>;  // column, row
using Size = std::pair<std::uint32_t, std::uint32_t>;

// FUNKELWERK_SOURCE_ROOT must be defined by the build, or this header does not compile.
inline const fs::path RES = fs::path(FUNKELWERK_SOURCE_ROOT) / "res";
inline const char* const MAP_NAMES[] = {"city",    "room_01", "room_02", "room_03", "room_04",
                                        "room_05", "room_06", "room_07", "room_08", "room_09"};

// nlohmann's parse throws on a missing, empty or malformed file, so a broken file fails the test
// that reads it.
inline json read_json(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// The lambda runs on the first call only, and every later call returns the same map. If one file
// fails to parse, the exception escapes from that first call.
inline const std::map<std::string, json>& maps() {
  static const std::map<std::string, json> loaded = [] {
    std::map<std::string, json> m;
    for (const char* name : MAP_NAMES) m[name] = read_json(RES / "maps" / (std::string(name) + ".json"));
    return m;
  }();
  return loaded;
}

// Returns the first layer with that name, or null when no layer has it.
inline const json* layer(const json& map, const std::string& name) {
  for (const auto& l : map["layers"])
    if (l["name"] == name) return &l;
  return nullptr;
}

inline const json& objects(const json& map, const std::string& name) {
  // The static empty array keeps the returned reference valid when the layer is missing, so
  // callers can loop over it unchanged.
  static const json none = json::array();
  const json* l = layer(map, name);
  return l ? (*l)["objects"] : none;
}

// Tiled places tile objects by their bottom-left corner.
inline Cell object_cell(const json& object) { return {object["x"].get<int>() / 32, object["y"].get<int>() / 32 - 1}; }

// Returns a JSON null when the object has no properties or none of that name. Callers test for
// this with is_null or is_string.
inline json property(const json& object, const std::string& name) {
  for (const auto& p : object.value("properties", json::array()))
    if (p["name"] == name) return p["value"];
  return nullptr;
}

// "20,8", "(20, 8)" or "[20,8]": the column and row of a labyrinth tile.
inline Cell parse_cell(std::string text) {
  // Brackets and commas become spaces so two plain ints can be read. For example, "(20, 8)"
  // becomes " 20  8 " and gives {20, 8}.
  for (char& c : text)
    if (c == '(' || c == ')' || c == '[' || c == ']' || c == ',') c = ' ';
  Cell cell{-1, -1};
  std::istringstream(text) >> cell.first >> cell.second;
  return cell;
}

inline Size png_size(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  // A PNG's IHDR chunk type sits at byte 12, followed by its width at 16 and its height at 20. A
  // short or missing file gives {0, 0}.
  if (!in || std::string(reinterpret_cast<char*>(header.data()) + 12, 4) != "IHDR") return {0, 0};
  // Reads four big-endian bytes. For example, bytes 00 00 01 90 give 400.
  auto be32 = [&](int at) {
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 | std::uint32_t{header[at + 2]} << 8 |
           header[at + 3];
  };
  return {be32(16), be32(20)};
}

inline bool is_wav(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string header(12, '\0');
  in.read(header.data(), 12);
  // Checks "RIFF" at byte 0 and "WAVE" at byte 8. A file shorter than 12 bytes fails the stream
  // check.
  return in && header.starts_with("RIFF") && header.substr(8) == "WAVE";
}

}  // namespace demo_world
