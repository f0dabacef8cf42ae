#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "room_plans.hpp"
#include "tiles.hpp"
#include "world_maps.hpp"

// The houses' rooms: walls all around with their face along the top, the exit in the middle of the
// bottom wall, furniture that blocks, and the book lecterns standing free so that the push-back after a
// book has room. A room may be split by inner walls into a closed back room with its own exit, which
// only a labyrinth book's "correct" tile leads into.
namespace assets {

// Tall shelves stand against the wall face, so they go above it.
void shelves(std::vector<Piece>& pieces, int col0, int col1) {
  for (int c = col0; c <= col1; ++c) {
    pieces.push_back({bookshelf(c % 2, false), c, 1, BLOCKING_TOP});
    pieces.push_back({bookshelf(c % 2, true), c, 2, BLOCKING_TOP});
  }
}

namespace {

RoomPlan library() {
  RoomPlan plan{0, FLOOR_WOOD, {8, 6, 16, 10}, {}, {{8, 8, "01", false}, {12, 7, "02", false}, {16, 8, "03", false}}};
  shelves(plan.pieces, 1, 4);
  shelves(plan.pieces, 19, 22);
  const Piece more[] = {
      {WALL_WINDOW, 6, 1, BLOCKING_TOP}, {PAINTING, 9, 1, BLOCKING_TOP}, {CLOCK, 12, 1, BLOCKING_TOP},
      {PAINTING, 15, 1, BLOCKING_TOP},   {WALL_WINDOW, 17, 1, BLOCKING_TOP},
      {LOW_SHELF, 2, 5, BLOCKING},  {LOW_SHELF, 3, 5, BLOCKING},  {LOW_SHELF, 4, 5, BLOCKING},
      {LOW_SHELF, 19, 5, BLOCKING}, {LOW_SHELF, 20, 5, BLOCKING}, {LOW_SHELF, 21, 5, BLOCKING},
      {LOW_SHELF, 2, 8, BLOCKING},  {LOW_SHELF, 3, 8, BLOCKING},  {LOW_SHELF, 4, 8, BLOCKING},
      {LOW_SHELF, 19, 8, BLOCKING}, {LOW_SHELF, 20, 8, BLOCKING}, {LOW_SHELF, 21, 8, BLOCKING},
      {PLANT_BIG, 1, 3, BLOCKING},  {PLANT_BIG, 22, 3, BLOCKING}, {PLANT_SMALL, 1, 14, BLOCKING},
      {PLANT_BIG, 22, 14, BLOCKING},
      {ARMCHAIR, 2, 12, BLOCKING},  {TABLE_ROUND, 3, 12, BLOCKING}, {ARMCHAIR, 4, 12, BLOCKING},
      {CHAIR, 18, 12, BLOCKING},    {TABLE_LONG, 19, 12, BLOCKING}, {TABLE_LONG + 1, 20, 12, BLOCKING},
      {GLOBE, 22, 11, BLOCKING},
  };
  plan.pieces.insert(plan.pieces.end(), std::begin(more), std::end(more));
  return plan;
}

RoomPlan study() {
  RoomPlan plan{1, FLOOR_TILES, {9, 6, 15, 11}, {}, {{10, 7, "01", false}, {14, 7, "02", false}, {12, 10, "03", false}, {20, 13, "03", true}}};
  shelves(plan.pieces, 1, 3);
  shelves(plan.pieces, 20, 22);
  const Piece more[] = {
      {WALL_WINDOW, 5, 1, BLOCKING_TOP}, {CLOCK, 8, 1, BLOCKING_TOP}, {BLACKBOARD, 11, 1, BLOCKING_TOP},
      {BLACKBOARD + 1, 12, 1, BLOCKING_TOP}, {BLACKBOARD + 2, 13, 1, BLOCKING_TOP},
      {PAINTING, 16, 1, BLOCKING_TOP}, {WALL_WINDOW, 18, 1, BLOCKING_TOP},
      {PLANT_SMALL, 9, 3, BLOCKING}, {TABLE_LONG, 11, 3, BLOCKING}, {TABLE_LONG + 1, 12, 3, BLOCKING},
      {CHAIR, 13, 3, BLOCKING},      {GLOBE, 15, 3, BLOCKING},
      {DESK, 3, 7, BLOCKING},  {DESK, 5, 7, BLOCKING},  {DESK, 3, 10, BLOCKING}, {DESK, 5, 10, BLOCKING},
      {DESK, 18, 7, BLOCKING}, {DESK, 20, 7, BLOCKING}, {DESK, 18, 10, BLOCKING}, {DESK, 20, 10, BLOCKING},
      {PLANT_BIG, 1, 3, BLOCKING}, {PLANT_BIG, 22, 3, BLOCKING}, {PLANT_BIG, 1, 14, BLOCKING},
      {PLANT_SMALL, 22, 14, BLOCKING}, {ARMCHAIR, 2, 13, BLOCKING},
  };
  plan.pieces.insert(plan.pieces.end(), std::begin(more), std::end(more));
  return plan;
}

// House 3, the workshop: work benches along the sides, two books and a help scroll.
RoomPlan workshop() {
  RoomPlan plan{1, FLOOR_WOOD, {7, 6, 17, 10}, {}, {{9, 8, "01", false}, {15, 8, "02", false}, {20, 12, "02", true}}};
  shelves(plan.pieces, 1, 2);
  shelves(plan.pieces, 21, 22);
  const Piece more[] = {
      {WALL_WINDOW, 4, 1, BLOCKING_TOP}, {PAINTING, 7, 1, BLOCKING_TOP}, {BLACKBOARD, 11, 1, BLOCKING_TOP},
      {BLACKBOARD + 1, 12, 1, BLOCKING_TOP}, {BLACKBOARD + 2, 13, 1, BLOCKING_TOP}, {CLOCK, 16, 1, BLOCKING_TOP},
      {WALL_WINDOW, 19, 1, BLOCKING_TOP},
      {TABLE_LONG, 3, 5, BLOCKING}, {TABLE_LONG + 1, 4, 5, BLOCKING}, {CHAIR, 5, 5, BLOCKING},
      {TABLE_LONG, 19, 5, BLOCKING}, {TABLE_LONG + 1, 20, 5, BLOCKING}, {CHAIR, 18, 5, BLOCKING},
      {DESK, 3, 9, BLOCKING},  {DESK, 3, 11, BLOCKING}, {DESK, 20, 9, BLOCKING},
      {GLOBE, 12, 4, BLOCKING}, {PLANT_BIG, 1, 14, BLOCKING}, {PLANT_BIG, 22, 14, BLOCKING},
      {PLANT_SMALL, 8, 3, BLOCKING}, {PLANT_SMALL, 16, 3, BLOCKING}, {ARMCHAIR, 6, 13, BLOCKING},
      {TABLE_ROUND, 7, 13, BLOCKING}, {LOW_SHELF, 16, 13, BLOCKING}, {LOW_SHELF, 17, 13, BLOCKING},
  };
  plan.pieces.insert(plan.pieces.end(), std::begin(more), std::end(more));
  return plan;
}

// House 4, the power station: the third book is a labyrinth. Answered right, it lets the player into the
// closed back room on the right, which has its own way out; answered wrong, it sends the player back to
// the entrance, beside the help scroll.
RoomPlan power_station() {
  RoomPlan plan{0, FLOOR_TILES, {4, 6, 11, 10}, {},
                {{6, 8, "01", false}, {10, 5, "02", false}, {15, 8, "03", false, "20,8", "9,13"}, {6, 12, "03", true}},
                {{17, 3, 17, 14}}, {20}};
  shelves(plan.pieces, 1, 2);
  const Piece more[] = {
      {WALL_WINDOW, 5, 1, BLOCKING_TOP}, {CLOCK, 8, 1, BLOCKING_TOP}, {PAINTING, 11, 1, BLOCKING_TOP},
      {WALL_WINDOW, 14, 1, BLOCKING_TOP}, {PAINTING, 20, 1, BLOCKING_TOP},
      {PLANT_BIG, 16, 3, BLOCKING}, {PLANT_BIG, 16, 14, BLOCKING}, {PLANT_SMALL, 1, 14, BLOCKING},
      {DESK, 13, 11, BLOCKING}, {DESK, 15, 11, BLOCKING}, {CHAIR, 13, 4, BLOCKING}, {TABLE_ROUND, 14, 4, BLOCKING},
      // The back room: a quiet reading corner.
      {ARMCHAIR, 19, 4, BLOCKING}, {TABLE_ROUND, 20, 4, BLOCKING}, {ARMCHAIR, 21, 4, BLOCKING},
      {GLOBE, 22, 7, BLOCKING}, {PLANT_BIG, 22, 14, BLOCKING}, {LOW_SHELF, 18, 11, BLOCKING},
      {LOW_SHELF, 19, 11, BLOCKING},
  };
  plan.pieces.insert(plan.pieces.end(), std::begin(more), std::end(more));
  return plan;
}

bool is_exit(const RoomPlan& plan, int c, int r) {
  if (r != ROOM_EXIT_ROW) return false;
  return c == ROOM_EXIT_COL || std::find(plan.back_exits.begin(), plan.back_exits.end(), c) != plan.back_exits.end();
}

bool is_wall(const RoomPlan& plan, int c, int r) {
  if (is_exit(plan, c, r)) return false;
  for (const Rect& w : plan.inner_walls)
    if (c >= w.col0 && c <= w.col1 && r >= w.row0 && r <= w.row1) return true;
  return c <= 0 || r <= 0 || c >= ROOM_WIDTH - 1 || r >= ROOM_HEIGHT - 1;
}

int side_mask(int c, int r, auto same) {
  return (same(c, r - 1) ? 0 : NORTH) | (same(c + 1, r) ? 0 : EAST) | (same(c, r + 1) ? 0 : SOUTH) |
         (same(c - 1, r) ? 0 : WEST);
}

TiledMap shell(const RoomPlan& plan, const CityDoor& door) {
  TiledMap map(ROOM_WIDTH, ROOM_HEIGHT, "#2b2230");
  add_world_layers(map);
  // The wall top continues past the map's edge, so no rim is drawn along the outside.
  auto wall_top = [&](int c, int r) {
    const bool outside = c < 0 || r < 0 || c >= ROOM_WIDTH || r >= ROOM_HEIGHT;
    return outside || is_wall(plan, c, r);
  };
  for (int r = 0; r < ROOM_HEIGHT; ++r) {
    for (int c = 0; c < ROOM_WIDTH; ++c) {
      map.set(GROUND, c, r, plan.floor);
      if (is_wall(plan, c, r))
        map.set(BLOCKING, c, r, INNER_WALL_TOP + side_mask(c, r, wall_top));
      else if (r <= 2)
        map.set(BLOCKING, c, r, inner_wall(plan.style, r == 2));
    }
  }
  for (int c = 0; c < ROOM_WIDTH; ++c) {
    if (!is_exit(plan, c, ROOM_EXIT_ROW)) continue;
    map.set(GROUND, c, ROOM_EXIT_ROW, EXIT_MAT);
    map.add_object(DOORS, EXIT_MAT, c, ROOM_EXIT_ROW,
                   {{"next_map", "city"}, {"start_x", door.col}, {"start_y", door.row + 2}});
  }
  const Rug& rug = plan.rug;
  auto on_rug = [&](int c, int r) { return c >= rug.col0 && c <= rug.col1 && r >= rug.row0 && r <= rug.row1; };
  for (int r = rug.row0; r <= rug.row1; ++r)
    for (int c = rug.col0; c <= rug.col1; ++c) map.set(DECOR, c, r, CARPET + side_mask(c, r, on_rug));
  return map;
}

}  // namespace

TiledMap build_room(int room, const CityDoor& door) {
  using Plan = RoomPlan (*)();
  constexpr Plan PLANS[] = {library,        study,      workshop,        power_station,  magnet_workshop,
                            generator_hall, energy_lab, electronics_lab, weather_station};
  if (room < 1 || room > static_cast<int>(std::size(PLANS))) throw std::logic_error("no plan for room " + std::to_string(room));
  const RoomPlan plan = PLANS[room - 1]();
  TiledMap map = shell(plan, door);
  for (const Piece& p : plan.pieces) {
    if (map.at(BLOCKING, p.col, p.row) != EMPTY && std::string(p.layer) == BLOCKING)
      throw std::logic_error("room " + std::to_string(room) + ": furniture on a wall");
    map.set(p.layer, p.col, p.row, p.gid);
  }
  const std::string number = room_number(room);
  for (const Lectern& l : plan.lecterns) {
    std::vector<TiledMap::Property> props{{"room", number}, {"book", l.book}};
    if (l.help) props.push_back({"help", "ja"});
    if (l.correct) props.push_back({"correct", l.correct});
    if (l.wrong) props.push_back({"wrong", l.wrong});
    map.add_object(VIEWS, l.help ? HELP_TILE : BOOK_TILE, l.col, l.row, std::move(props));
  }
  return map;
}

}  // namespace assets
