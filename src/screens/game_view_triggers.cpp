// The world's trigger checks: doors, quiz gates and book tiles, and where a labyrinth book sends the player.

#include <tuple>

#include "screens/game_view.hpp"
#include "content/catalogue.hpp"
#include "content/fault.hpp"
#include "store/game.hpp"
#include "world/triggers.hpp"

using store::gd;
using content::two_digits;

namespace screens {

namespace {

// How far a gate and a book tile set the player back, from the tile's centre.
constexpr float GATE_PUSH_BACK = 1.1f * SPRITE_SIZE;
constexpr float BOOK_PUSH_BACK = 1.0f * SPRITE_SIZE;

// The key needed by a door: the target map's name from its sixth character on ("room_04" needs "04").
std::string room_number_of(const std::string& map_name) { return content::room_of_map(map_name).value_or(""); }

// The house or book before the one numbered `number` ("05" -> 4); 0 when there is none or it is no number.
int previous_of(const std::string& number) {
  return static_cast<int>(engine::parse_whole_number(number).value_or(0)) - 1;
}

}  // namespace

bool GameView::check_doors() {
  const auto doors = tiles_under_player("doors");
  if (doors.empty()) {
    scroll_to_player();
    return false;
  }
  const auto door = world::read_door(doors.front()->properties);
  if (!door) return false;
  const std::string& next_map = door->next_map;

  // A door the world got wrong says so, rather than asking for a key that no quiz can give.
  const bool into_room = next_map != content::START_MAP;
  const std::string room_nr = room_number_of(next_map);
  const bool loaded = map_list->contains(next_map);
  if (!loaded || (into_room && !content::tracked_number(room_nr))) {
    message = "Dieser Raum kann nicht geöffnet werden.";
    // Said once: the player may stand on the door for many updates.
    content::report(
        {.file = content::shown_map_file(cur_map_name),
         .key = "next_map",
         .reason = loaded ? "eine Tür führt zur Karte \"" + next_map + "\", deren Schlüssel kein Quiz geben kann"
                          : "eine Tür führt zur Karte \"" + next_map +
                                "\", die es nicht gibt oder die nicht geladen werden kann",
         .fix = "Berichtige \"next_map\" (Karten heißen \"" + std::string(content::START_MAP) + "\" und \"" +
                content::room_map("01") + "\" bis \"" + content::room_map("09") + "\")"});
    return false;
  }
  if (into_room && !gd.has_room_key(room_nr)) {
    message = "Du hast keinen Schlüssel!";
    return false;
  }
  play(next_map == content::START_MAP ? door_close_sound : door_open_sound);
  switch_map(next_map, door->start.column, door->start.row);
  return true;
}

void GameView::check_quiz(const std::vector<engine::SpritePtr>& gates) {
  if (gates.empty()) {
    scroll_to_player();
    return;
  }
  const engine::Sprite& gate = *gates.front();
  const bool steps_onto = tile_steps_.take(gate);
  const auto read = world::read_gate(gate.properties);
  if (!read) return;

  // Houses are played in order: a gate opens only when the house before it is solved. A room that is no number
  // has no house before it; an author's preview opens houses in any order.
  const int previous = previous_of(read->room);
  if (previous >= 1 && !gd.is_preview() && !gd.has_all_tasks(two_digits(previous))) {
    message = "Haus " + std::to_string(previous) + " ist noch nicht gelöst!";
    return;
  }
  if (!steps_onto || !screens.quiz) return;
  play(laser_sound);
  push_back(gate, GATE_PUSH_BACK);
  screens.quiz(read->room);
}

void GameView::check_views(const std::vector<engine::SpritePtr>& book_tiles) {
  if (book_tiles.empty()) {
    scroll_to_player();
    return;
  }
  const engine::Sprite& tile = *book_tiles.front();
  const bool steps_onto = tile_steps_.take(tile);
  labyrinth.reset();
  const auto read = world::read_book_tile(tile.properties);
  if (!read) return;
  const std::string& room_nr = read->room;
  const std::string& book_nr = read->book;
  // Stored whenever the player is on the tile, even when its book stays closed: whatever screen comes next, the
  // world returns with the player on the labyrinth's outcome.
  if (read->labyrinth) labyrinth = Labyrinth{room_nr, book_nr, read->labyrinth->correct, read->labyrinth->wrong};

  if (read->help) {
    if (!steps_onto) return;
    hint_message.clear();
    gd.unlock_book(room_nr, book_nr);
    open_book_tile(tile, room_nr, book_nr, true);
  } else if (gd.is_book_locked(room_nr, book_nr)) {
    if (!steps_onto) return;
    push_back(tile, BOOK_PUSH_BACK);
    show_hint("Suche nach Hilfe.");
  } else if (const int previous = previous_of(book_nr);
             previous >= 1 && !gd.is_preview() && !gd.has_all_tasks(room_nr, two_digits(previous))) {
    message = "Buch " + std::to_string(previous) + " ist noch nicht gelöst!";
  } else if (steps_onto) {
    open_book_tile(tile, room_nr, book_nr, false);
  }
}

void GameView::open_book_tile(const engine::Sprite& tile, const std::string& room_nr, const std::string& book_nr,
                              bool help_tile) {
  if (help_tile ? !screens.help : !screens.book) return;
  push_back(tile, BOOK_PUSH_BACK);
  play(book_sound);
  if (help_tile) {
    screens.help(content::help_file(room_nr, book_nr));
  } else {
    screens.book(room_nr, book_nr);
  }
}

std::vector<engine::SpritePtr> GameView::tiles_under_player(const std::string& layer_name) const {
  const engine::SpriteList* layer = my_map->layer(layer_name);
  return layer == nullptr ? std::vector<engine::SpritePtr>{}
                          : engine::check_for_collision_with_list(*player_sprite, *layer);
}

void GameView::push_back(const engine::Sprite& tile, float distance) {
  if (up_pressed) player_sprite->center_y = tile.center_y - distance;
  if (down_pressed) player_sprite->center_y = tile.center_y + distance;
  if (left_pressed) player_sprite->center_x = tile.center_x + distance;
  if (right_pressed) player_sprite->center_x = tile.center_x - distance;
  clear_direction_flags();
}

void GameView::place_by_labyrinth() {
  if (!labyrinth || my_map == nullptr) return;
  const bool solved = gd.has_all_tasks(labyrinth->room_nr, labyrinth->book_nr);
  std::tie(player_sprite->center_x, player_sprite->center_y) =
      my_map->tile_centre(solved ? labyrinth->correct : labyrinth->wrong);
  labyrinth.reset();
}

}  // namespace screens
