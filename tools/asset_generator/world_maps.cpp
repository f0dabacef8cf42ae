/*
 * Writes the city map and one room map for each house in ROOMS_WITH_MAPS, collecting a summary
 * line for each map and city door.
 */
#include "world_maps.hpp"

#include <cstdio>

#include "generator.hpp"

namespace assets {

// The houses whose room maps exist; the city gets doors and quiz gates only for these. Add a room here once
// its map is drawn.
constexpr int ROOMS_WITH_MAPS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

void add_world_layers(TiledMap& map) {
  for (const char* name : {GROUND, DECOR, BLOCKING, BLOCKING_TOP}) map.add_tile_layer(name);
  for (const char* name : {DOORS, QUIZ, VIEWS}) map.add_object_layer(name);
}

// Zero-pads to two digits, so 3 gives "03" and 12 stays "12"; the buffer holds up to seven
// characters.
std::string room_number(int room) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", room);
  return text;
}

Summary write_maps(const std::filesystem::path& res) {
  const auto folder = res / "maps";
  std::filesystem::create_directories(folder);
  const City city = build_city(ROOMS_WITH_MAPS);
  city.map.write(folder / "city.json");
  Summary summary{"maps/city.json: " + std::to_string(city.map.width()) + " x " + std::to_string(city.map.height()) +
                  ", start (2, 14)"};
  for (const CityDoor& door : city.doors) {
    summary.push_back("  house " + std::to_string(door.room) + ": door (" + std::to_string(door.col) + ", " +
                      std::to_string(door.row) + ")");
  }
  for (const int room : ROOMS_WITH_MAPS) {
    // Doors are looked up at index room - 1, so the city's list is read as ordered by room from
    // house 1; at throws if the index is past its end.
    const CityDoor& door = city.doors.at(static_cast<size_t>(room - 1));
    const std::string name = "room_" + room_number(room);
    build_room(room, door).write(folder / (name + ".json"));
    // The exit target is two rows below the city door, which is where the player reappears
    // outside.
    summary.push_back("maps/" + name + ".json: " + std::to_string(ROOM_WIDTH) + " x " + std::to_string(ROOM_HEIGHT) +
                      ", entry (" + std::to_string(ROOM_ENTRY_COL) + ", " + std::to_string(ROOM_ENTRY_ROW) +
                      "), exit back to (" + std::to_string(door.col) + ", " + std::to_string(door.row + 2) + ")");
  }
  return summary;
}

}  // namespace assets
