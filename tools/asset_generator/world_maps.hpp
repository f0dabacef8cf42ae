#pragma once

#include <span>
#include <vector>

#include "tiled_map.hpp"

// The demo world's maps and the conventions that tie them together: layer names, where the player
// steps into a house and where it comes back out.
namespace assets {

inline const char* const GROUND = "ground";
inline const char* const DECOR = "decor";
inline const char* const BLOCKING = "blocking";
inline const char* const BLOCKING_TOP = "blocking_top";
inline const char* const DOORS = "doors";
inline const char* const QUIZ = "quiz";
inline const char* const VIEWS = "views";

// Every house and every room map carries these layers, in this order.
void add_world_layers(TiledMap& map);

// A house door in the city; the player comes back out two tiles below it.
struct CityDoor {
  int room;
  int col;
  int row;
};

struct City {
  TiledMap map;
  std::vector<CityDoor> doors;  // all nine houses, door objects only for rooms that exist
};

City build_city(std::span<const int> rooms_with_maps);
TiledMap build_room(int room, const CityDoor& door);

// Where a room's exit lies and where the player appears inside: two tiles above the exit.
inline constexpr int ROOM_WIDTH = 24, ROOM_HEIGHT = 16;
inline constexpr int ROOM_EXIT_COL = 12, ROOM_EXIT_ROW = ROOM_HEIGHT - 1;
inline constexpr int ROOM_ENTRY_COL = ROOM_EXIT_COL, ROOM_ENTRY_ROW = ROOM_EXIT_ROW - 2;

std::string room_number(int room);  // 1 -> "01"

}  // namespace assets
