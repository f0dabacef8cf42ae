#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "canvas.hpp"
#include "tiles.hpp"
#include "world_maps.hpp"

// The town: two east-west streets joined at both ends, a river with two bridges, a pond, and nine
// numbered houses in walking order: 1 to 6 along the northern street from the start eastwards, 7 to 9
// along the southern street back westwards. Trees close the border; the road where the player starts
// runs off the western edge, where the world view's clamp holds the player.
namespace assets {
namespace {

constexpr int W = 48, H = 32;
constexpr int START_COL = 2, START_ROW = 14;

enum class Ground : char { Grass, Path, Water, Bridge };

struct Rect {
  int col0, row0, col1, row1;  // inclusive
};

constexpr Rect STREETS[] = {{0, 13, 45, 14}, {44, 13, 45, 25}, {2, 24, 45, 25}, {2, 13, 3, 25}};
constexpr Rect WATERS[] = {{23, 0, 25, 31}, {6, 16, 11, 20}};
constexpr int BRIDGE_ROWS[] = {13, 24};

struct House {
  int number;
  int col;       // the door's column, the middle of the five-tile front
  int door_row;  // the bottom row of the house
  int roof;      // roof colour
  int material;  // wall material
  int chimney;   // chimney column offset
};

constexpr House HOUSES[] = {
    {1, 7, 11, 0, 0, 1},  {2, 13, 11, 1, 1, -1}, {3, 19, 11, 2, 2, 1},  {4, 29, 11, 3, 0, -1}, {5, 35, 11, 0, 2, 1},
    {6, 41, 11, 1, 0, -1}, {7, 40, 22, 2, 1, 1}, {8, 31, 22, 3, 2, -1}, {9, 17, 22, 0, 1, 1},
};

// A gate is set off the walk to its door: it stands in a paved nook two columns right of the walk, with a bush
// between the two and a lamp (or whatever already stands there) on the nook's other side. Lining up with the
// door therefore never touches the gate, and the gate is entered only from the street.
constexpr int GATE_OFFSET = 2;

struct Item {
  int gid;
  int col, row;
  const char* layer;
};

// Hand-placed things; multi-tile pieces list each of their tiles.
constexpr Item ITEMS[] = {
    // Street lamps.
    {LAMP, 10, 12, BLOCKING}, {LAMP, 16, 12, BLOCKING}, {LAMP, 22, 12, BLOCKING}, {LAMP, 26, 12, BLOCKING},
    {LAMP, 32, 12, BLOCKING}, {LAMP, 38, 12, BLOCKING}, {LAMP, 14, 15, BLOCKING}, {LAMP, 28, 15, BLOCKING},
    {LAMP, 40, 15, BLOCKING}, {LAMP, 21, 23, BLOCKING}, {LAMP, 27, 23, BLOCKING}, {LAMP, 36, 23, BLOCKING},
    {LAMP, 8, 26, BLOCKING},  {LAMP, 28, 26, BLOCKING}, {LAMP, 40, 26, BLOCKING}, {LAMP, 43, 16, BLOCKING},
    // Bushes between the houses.
    {FLOWER_BUSH, 4, 11, BLOCKING}, {BUSH, 10, 11, BLOCKING},       {FLOWER_BUSH, 16, 11, BLOCKING},
    {BUSH, 22, 11, BLOCKING},       {FLOWER_BUSH, 26, 11, BLOCKING}, {BUSH, 32, 11, BLOCKING},
    {FLOWER_BUSH, 38, 11, BLOCKING}, {BUSH, 44, 11, BLOCKING},      {BUSH, 14, 22, BLOCKING},
    {FLOWER_BUSH, 20, 22, BLOCKING}, {BUSH, 28, 22, BLOCKING},      {FLOWER_BUSH, 34, 22, BLOCKING},
    {BUSH, 37, 22, BLOCKING},       {FLOWER_BUSH, 43, 22, BLOCKING},
    // The grove behind houses 4 to 6.
    {BIG_TREE, 28, 3, BLOCKING}, {BIG_TREE + 1, 29, 3, BLOCKING}, {BIG_TREE + 2, 28, 4, BLOCKING},
    {BIG_TREE + 3, 29, 4, BLOCKING}, {BIG_TREE, 38, 4, BLOCKING}, {BIG_TREE + 1, 39, 4, BLOCKING},
    {BIG_TREE + 2, 38, 5, BLOCKING}, {BIG_TREE + 3, 39, 5, BLOCKING}, {PINE, 33, 3, BLOCKING},
    {PINE, 43, 5, BLOCKING},         {PINE, 34, 5, BLOCKING},         {ROCK, 31, 6, BLOCKING},
    {TREE, 42, 3, BLOCKING},         {BUSH, 36, 6, BLOCKING},
    // Between the streets.
    {BENCH, 7, 22, BLOCKING}, {BENCH + 1, 8, 22, BLOCKING}, {BUSH, 13, 17, BLOCKING}, {TREE, 17, 16, BLOCKING},
    {FLOWER_BUSH, 20, 17, BLOCKING}, {APPLE_TREE, 21, 15, BLOCKING}, {BIG_TREE, 27, 16, BLOCKING},
    {BIG_TREE + 1, 28, 16, BLOCKING}, {BIG_TREE + 2, 27, 17, BLOCKING}, {BIG_TREE + 3, 28, 17, BLOCKING},
    {BENCH, 31, 16, BLOCKING}, {BENCH + 1, 32, 16, BLOCKING}, {WELL, 35, 17, BLOCKING},
    {FLOWER_BUSH, 38, 16, BLOCKING}, {TREE, 41, 17, BLOCKING}, {ROCK, 5, 21, BLOCKING},
    // The park in the south.
    {BIG_TREE, 5, 27, BLOCKING}, {BIG_TREE + 1, 6, 27, BLOCKING}, {BIG_TREE + 2, 5, 28, BLOCKING},
    {BIG_TREE + 3, 6, 28, BLOCKING}, {WELL, 11, 27, BLOCKING}, {BENCH, 14, 27, BLOCKING},
    {BENCH + 1, 15, 27, BLOCKING}, {APPLE_TREE, 19, 28, BLOCKING}, {FLOWER_BUSH, 21, 27, BLOCKING},
    {BENCH, 31, 27, BLOCKING}, {BENCH + 1, 32, 27, BLOCKING}, {BIG_TREE, 35, 27, BLOCKING},
    {BIG_TREE + 1, 36, 27, BLOCKING}, {BIG_TREE + 2, 35, 28, BLOCKING}, {BIG_TREE + 3, 36, 28, BLOCKING},
    {TREE, 42, 28, BLOCKING}, {ROCK, 27, 28, BLOCKING},
    // Lilies on the pond.
    {LILIES, 8, 18, BLOCKING_TOP}, {LILIES, 9, 17, BLOCKING_TOP},
    // Apple trees in the fenced orchard behind houses 1 to 3.
    {APPLE_TREE, 6, 4, BLOCKING}, {APPLE_TREE, 9, 5, BLOCKING}, {APPLE_TREE, 12, 4, BLOCKING},
    {APPLE_TREE, 15, 5, BLOCKING}, {APPLE_TREE, 18, 4, BLOCKING},
};

// Fence lines (inclusive, horizontal or vertical).
constexpr Rect FENCES[] = {{4, 3, 20, 3}, {4, 6, 20, 6}, {4, 3, 4, 6}, {20, 3, 20, 6}, {9, 28, 16, 28}, {30, 28, 33, 28}};

class CityBuilder {
 public:
  CityBuilder() : map_(W, H, "#6fa84c"), ground_(W * H, Ground::Grass), taken_(W * H, false), rng_(2024) {
    add_world_layers(map_);
  }

  City build(std::span<const int> rooms_with_maps) {
    lay_ground();
    // Nothing may block near the start position.
    for (int r = START_ROW - 2; r <= START_ROW + 2; ++r)
      for (int c = 0; c <= START_COL + 2; ++c) take(c, r);
    std::vector<CityDoor> doors;
    for (const House& h : HOUSES) {
      const bool has_room = std::find(rooms_with_maps.begin(), rooms_with_maps.end(), h.number) != rooms_with_maps.end();
      build_house(h, has_room);
      doors.push_back({h.number, h.col, h.door_row});
    }
    paint_ground();
    for (const Item& item : ITEMS) place(item.layer, item.col, item.row, item.gid);
    close_gate_nooks();
    build_fences();
    border_trees();
    scatter();
    return {std::move(map_), std::move(doors)};
  }

 private:
  Ground& ground(int c, int r) { return ground_[static_cast<size_t>(r * W + c)]; }
  // Off the map a kind continues, so that roads and the river run out of the picture without a rim.
  Ground ground_or_same(int c, int r, Ground same) {
    return map_.inside(c, r) ? ground(c, r) : same;
  }
  bool taken(int c, int r) const { return taken_[static_cast<size_t>(r * W + c)]; }
  void take(int c, int r) { taken_[static_cast<size_t>(r * W + c)] = true; }

  void place(const char* layer, int c, int r, int gid) {
    const bool onto_water = std::string(layer) == BLOCKING_TOP && ground(c, r) == Ground::Water;
    if (!onto_water && (taken(c, r) || ground(c, r) != Ground::Grass))
      throw std::logic_error("city: tile " + std::to_string(c) + "," + std::to_string(r) + " is not free");
    map_.set(layer, c, r, gid);
    take(c, r);
  }

  void fill(const Rect& rect, Ground g) {
    for (int r = rect.row0; r <= rect.row1; ++r)
      for (int c = rect.col0; c <= rect.col1; ++c) ground(c, r) = g;
  }

  void lay_ground() {
    for (const Rect& s : STREETS) fill(s, Ground::Path);
    for (const Rect& w : WATERS) fill(w, Ground::Water);
    for (const int row : BRIDGE_ROWS) fill({WATERS[0].col0, row, WATERS[0].col1, row + 1}, Ground::Bridge);
  }

  void build_house(const House& h, bool has_room) {
    const int top = h.door_row - 3;
    for (int k = 0; k < 5; ++k) {
      const int c = h.col - 2 + k;
      const int column = k == 0 ? 0 : (k == 4 ? 2 : 1);
      const bool window = k == 1 || k == 3;
      map_.set(BLOCKING, c, top, roof(h.roof, column));
      map_.set(BLOCKING, c, top + 1, roof(h.roof, 3 + column));
      map_.set(BLOCKING, c, top + 2, wall(h.material, window ? 3 : column));
      if (c != h.col) map_.set(BLOCKING, c, top + 3, wall(h.material, 4 + (window ? 3 : column)));
      for (int r = top; r <= h.door_row; ++r) take(c, r);
    }
    map_.set(BLOCKING_TOP, h.col, top + 2, HOUSE_NUMBER + h.number - 1);
    map_.set(BLOCKING_TOP, h.col + h.chimney, top, CHIMNEY);
    const int door = HOUSE_DOOR + h.material;
    if (has_room) {
      const std::string room = "room_" + room_number(h.number);
      map_.set(GROUND, h.col, h.door_row, door);
      map_.add_object(DOORS, door, h.col, h.door_row,
                      {{"next_map", room}, {"start_x", ROOM_ENTRY_COL}, {"start_y", ROOM_ENTRY_ROW}});
    } else {
      map_.set(BLOCKING, h.col, h.door_row, door);
    }
    // A paved walk joins the door to the street.
    pave(h.col, h.door_row + 1);
    if (ground(h.col, h.door_row + 2) != Ground::Path) throw std::logic_error("house without a street in front");
    // A house without a room is scenery: a gate there would ask for a quiz the world does not have.
    if (!has_room) return;
    const int gate_col = h.col + GATE_OFFSET, row = h.door_row + 1;
    pave(gate_col, row);
    if (ground(gate_col, row + 1) != Ground::Path) throw std::logic_error("gate without a street in front");
    map_.add_object(QUIZ, GATE, gate_col, row, {{"room", room_number(h.number)}});
    gate_nooks_.push_back({gate_col, row});
  }

  void pave(int c, int r) {
    ground(c, r) = Ground::Path;
    take(c, r);
  }

  // Closes each gate's nook on both sides once the hand-placed things stand: a bush towards the walk, and on the
  // far side a lamp unless something blocking stands there already.
  void close_gate_nooks() {
    for (const auto& [c, r] : gate_nooks_) {
      place(BLOCKING, c - 1, r, FLOWER_BUSH);
      if (!taken(c + 1, r)) {
        place(BLOCKING, c + 1, r, LAMP);
      } else if (map_.at(BLOCKING, c + 1, r) == EMPTY) {
        throw std::logic_error("city: the gate at " + std::to_string(c) + "," + std::to_string(r) + " stands open");
      }
    }
  }

  int edge_mask(int c, int r, Ground a, Ground b, Ground same) {
    int mask = 0;
    const int dc[] = {0, 1, 0, -1}, dr[] = {-1, 0, 1, 0};
    for (int side = 0; side < 4; ++side) {
      const Ground n = ground_or_same(c + dc[side], r + dr[side], same);
      if (n != a && n != b) mask |= 1 << side;
    }
    return mask;
  }

  void paint_ground() {
    for (int r = 0; r < H; ++r) {
      for (int c = 0; c < W; ++c) {
        switch (ground(c, r)) {
          case Ground::Grass:
            if (map_.at(GROUND, c, r) == EMPTY) map_.set(GROUND, c, r, GRASS + grass_variant());
            break;
          case Ground::Path:
            if (map_.at(GROUND, c, r) == EMPTY)
              map_.set(GROUND, c, r, PATH + edge_mask(c, r, Ground::Path, Ground::Bridge, Ground::Path));
            inner_corner(c, r);
            take(c, r);
            break;
          case Ground::Water:
            map_.set(GROUND, c, r, GRASS);
            map_.set(BLOCKING, c, r, WATER + edge_mask(c, r, Ground::Water, Ground::Bridge, Ground::Water));
            take(c, r);
            break;
          case Ground::Bridge:
            map_.set(GROUND, c, r, BRIDGE + (ground(c, r - 1) == Ground::Bridge ? 1 : 0));
            take(c, r);
            break;
        }
      }
    }
  }

  // Where two paths meet at a corner, a little grass fills the corner between them.
  void inner_corner(int c, int r) {
    auto path = [&](int cc, int rr) {
      const Ground g = ground_or_same(cc, rr, Ground::Path);
      return g == Ground::Path || g == Ground::Bridge;
    };
    const int dc[] = {1, 1, -1, -1}, dr[] = {-1, 1, 1, -1};  // NE, SE, SW, NW
    for (int corner = 0; corner < 4; ++corner) {
      if (path(c + dc[corner], r) && path(c, r + dr[corner]) && !path(c + dc[corner], r + dr[corner])) {
        map_.set(DECOR, c, r, PATH_CORNER + corner);
        return;
      }
    }
  }

  void build_fences() {
    std::vector<bool> fence(W * H, false);
    auto is_fence = [&](int c, int r) { return map_.inside(c, r) && fence[static_cast<size_t>(r * W + c)]; };
    for (const Rect& f : FENCES)
      for (int r = f.row0; r <= f.row1; ++r)
        for (int c = f.col0; c <= f.col1; ++c) fence[static_cast<size_t>(r * W + c)] = true;
    for (int r = 0; r < H; ++r) {
      for (int c = 0; c < W; ++c) {
        if (!is_fence(c, r)) continue;
        const int mask = (is_fence(c, r - 1) ? NORTH : 0) | (is_fence(c + 1, r) ? EAST : 0) |
                         (is_fence(c, r + 1) ? SOUTH : 0) | (is_fence(c - 1, r) ? WEST : 0);
        place(BLOCKING, c, r, FENCE + mask);
      }
    }
  }

  bool border(int c, int r) const { return c < 2 || c >= W - 2 || r < 2 || r >= H - 2; }
  bool free_border(int c, int r) {
    return map_.inside(c, r) && border(c, r) && !taken(c, r) && ground(c, r) == Ground::Grass;
  }

  void border_trees() {
    for (int r = 0; r < H; ++r) {
      for (int c = 0; c < W; ++c) {
        if (!free_border(c, r)) continue;
        if (free_border(c + 1, r) && free_border(c, r + 1) && free_border(c + 1, r + 1) && rng_.uniform() < 0.3) {
          for (int q = 0; q < 4; ++q) place(BLOCKING, c + q % 2, r + q / 2, BIG_TREE + q);
          continue;
        }
        const int kinds[] = {TREE, PINE, TREE, APPLE_TREE, PINE};
        place(BLOCKING, c, r, kinds[rng_.below(5)]);
      }
    }
  }

  int grass_variant() {
    const double x = rng_.uniform();
    return x < 0.6 ? 0 : (x < 0.85 ? 1 : 2);
  }

  // Flowers and small things on the free grass.
  void scatter() {
    for (int r = 0; r < H; ++r) {
      for (int c = 0; c < W; ++c) {
        if (ground(c, r) != Ground::Grass || taken(c, r)) continue;
        const double x = rng_.uniform();
        if (x < 0.09)
          map_.set(DECOR, c, r, FLOWERS + rng_.below(4));
        else if (x < 0.12)
          map_.set(DECOR, c, r, TUFT);
        else if (x < 0.135)
          map_.set(DECOR, c, r, PEBBLES);
        else if (x < 0.145)
          map_.set(DECOR, c, r, MUSHROOMS);
      }
    }
  }

  TiledMap map_;
  std::vector<Ground> ground_;
  std::vector<bool> taken_;
  std::vector<std::pair<int, int>> gate_nooks_;  // column, row of each gate
  Rng rng_;
};

}  // namespace

City build_city(std::span<const int> rooms_with_maps) { return CityBuilder().build(rooms_with_maps); }

}  // namespace assets
