#pragma once

#include <initializer_list>
#include <vector>

// What a house's room holds, for room_maps.cpp to build: its wall style, floor and rug, the furniture, the book
// lecterns and help scrolls, and inner walls that close off a back room with exits of its own.
namespace assets {

struct Piece {
  int gid;
  int col, row;
  const char* layer;
};

struct Lectern {
  int col, row;
  const char* book;
  bool help;
  // A labyrinth book sends the player to one of these tiles after it; both empty for other books.
  const char* correct = nullptr;
  const char* wrong = nullptr;
};

struct Rect {
  int col0, row0, col1, row1;  // inclusive; empty when col1 < col0
};
using Rug = Rect;

struct RoomPlan {
  int style;
  int floor;
  Rug rug;
  std::vector<Piece> pieces;
  std::vector<Lectern> lecterns;
  std::vector<Rect> inner_walls = {};
  std::vector<int> back_exits = {};  // columns of further exits in the bottom wall

  void add(std::initializer_list<Piece> more) { pieces.insert(pieces.end(), more); }
};

// Tall bookshelves standing against the wall face, from col0 to col1.
void shelves(std::vector<Piece>& pieces, int col0, int col1);

// Houses 5 to 9 (room_plans_labs.cpp).
RoomPlan magnet_workshop();
RoomPlan generator_hall();
RoomPlan energy_lab();
RoomPlan electronics_lab();
RoomPlan weather_station();

}  // namespace assets
