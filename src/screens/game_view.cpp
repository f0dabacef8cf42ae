#include "screens/game_view.hpp"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "const.hpp"
#include "content/catalogue.hpp"
#include "engine/paths.hpp"
#include "engine/renderer.hpp"
#include "engine/window.hpp"
#include "screens/help_view.hpp"
#include "screens/menu_view.hpp"
#include "store/game.hpp"
#include "world/triggers.hpp"

using content::read_page_file;
using store::gd;
using content::two_digits;
using world::Player;

namespace screens {

namespace {

bool is_one_of(int key, const std::array<int, 2>& keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool is_movement_key(int key) {
  return is_one_of(key, KEY_UP) || is_one_of(key, KEY_DOWN) || is_one_of(key, KEY_LEFT) || is_one_of(key, KEY_RIGHT);
}

engine::Window& window() { return engine::Window::instance(); }

}  // namespace

GameView::GameView(std::shared_ptr<const world::MapDictionary> maps)
    : map_list(std::move(maps)),
      player_sprite(std::make_shared<Player>(gd.get_avatar())),
      camera_sprites(window().width(), window().height()),
      camera_gui(window().width(), window().height()),
      egg(ACCESS_SEQUENCE),
      laser_sound(content::file_path(content::Folder::sounds, content::LASER_SOUND)),
      door_open_sound(content::file_path(content::Folder::sounds, content::DOOR_OPEN_SOUND)),
      door_close_sound(content::file_path(content::Folder::sounds, content::DOOR_CLOSE_SOUND)),
      book_sound(content::file_path(content::Folder::sounds, content::BOOK_SOUND)) {
  window().set_background_color(ALMOND);
  title.bold = true;
  title.color = TEXT_COLOR;
  title.size = gd.scale(FONT_SIZE_H2);
}

void GameView::setup() {
  player_sprite = std::make_shared<Player>(gd.get_avatar());
  switch_map(std::string(content::START_MAP), STARTING_X, STARTING_Y);
}

void GameView::switch_map(const std::string& map_name, int column, int row) {
  const auto found = map_list->find(map_name);
  if (found == map_list->end()) {
    // A door to a map that is not there leaves the player where it stands; the door has reported it.
    return;
  }
  cur_map_name = map_name;
  my_map = &found->second;
  // A pending labyrinth outcome names tiles of the map being left; carried over it would drop the player anywhere.
  labyrinth.reset();
  window().set_background_color(my_map->background_color);

  std::tie(player_sprite->center_x, player_sprite->center_y) = my_map->tile_centre({column, row});
  // The new map shows with the player in the middle at once; the camera glides only while walking.
  scroll_to_player(1.0);
  camera_sprites.update();

  player_sprite_list.clear();
  player_sprite_list.append(player_sprite);
  setup_physics();
  clear_direction_flags();
  show_arrival_pages(map_name, column, row);
}

bool GameView::stand_on_tile(const std::string& map_name, const std::string& layer_name,
                             const std::function<bool(const engine::Properties&)>& matches) {
  const auto found = map_list->find(map_name);
  if (found == map_list->end()) return false;
  const engine::SpriteList* layer = found->second.layer(layer_name);
  if (layer == nullptr) return false;
  const auto tile = std::find_if(layer->begin(), layer->end(),
                                 [&](const engine::SpritePtr& sprite) { return matches(sprite->properties); });
  if (tile == layer->end()) return false;
  const float x = (*tile)->center_x;
  const float y = (*tile)->center_y;
  // Entered as through a door, which shows the map's hint, then set onto the tile itself. Standing on it does
  // not open it again: only stepping onto a tile does.
  const auto rows = static_cast<float>(found->second.map_size.second);
  switch_map(map_name, static_cast<int>(x / SPRITE_SIZE), static_cast<int>(rows - y / SPRITE_SIZE));
  player_sprite->center_x = x;
  player_sprite->center_y = y;
  scroll_to_player(1.0);
  camera_sprites.update();
  return true;
}

void GameView::show_arrival_pages(const std::string& map_name, int column, int row) {
  if (auto hint = read_page_file(content::map_hint_file(map_name))) {
    window().show_view(std::make_shared<HelpView>(std::move(*hint), shared_from_this()));
  }
  // The final notice comes once per player, when the city is entered through a door with every task solved; the
  // start position (column 2 or row 14) never counts as such an entry. Shown after the hint, it stays current.
  const bool through_a_door = column != STARTING_X && row != STARTING_Y;
  if (map_name != content::START_MAP || !through_a_door || gd.get_final() || !gd.has_all_tasks()) return;
  if (auto notice = read_page_file(content::final_notice_file())) {
    gd.set_final(true);
    window().show_view(std::make_shared<HelpView>(std::move(*notice), shared_from_this()));
  }
}

void GameView::setup_physics() {
  static const engine::SpriteList no_walls;
  const auto walls = my_map->scene.get(world::WALL_LIST);
  physics_engine = std::make_unique<engine::PhysicsEngineSimple>(player_sprite, walls ? *walls : no_walls);
}

void GameView::scroll_to_player(double factor) {
  camera_sprites.move_to(player_sprite->center_x - static_cast<float>(window().width()) / 2.0f,
                         player_sprite->center_y - static_cast<float>(window().height()) / 2.0f, factor);
}

void GameView::on_update(double delta_seconds) {
  if (!physics_engine) return;

  dauer += delta_seconds;
  if (dauer > 3.0) {
    input.clear();
    dauer = 0.0;
  }

  player_sprite->change_x = 0;
  player_sprite->change_y = 0;
  message.clear();
  apply_movement_flags();
  const float start_x = player_sprite->center_x;
  const float start_y = player_sprite->center_y;
  clamp_player_to_map();
  physics_engine->update();
  player_sprite_list.update(delta_seconds);
  const bool moved = player_sprite->center_x != start_x || player_sprite->center_y != start_y;

  // A door into another map ends the update: the rest would test the new position against the old map.
  if (check_doors()) return;
  // Gates and book tiles react only when the player steps onto them; each check tells the tracker which tile it took.
  tile_steps_.next_update(moved);
  check_quiz(tiles_under_player("quiz"));
  check_views(tiles_under_player("views"));
}

void GameView::apply_movement_flags() {
  const int vertical = (up_pressed ? 1 : 0) - (down_pressed ? 1 : 0);
  const int horizontal = (right_pressed ? 1 : 0) - (left_pressed ? 1 : 0);
  // Opposite keys cancel, and three or four keys cancel the pair they complete.
  const bool pair_cancelled = (up_pressed && down_pressed) || (left_pressed && right_pressed);
  if (pair_cancelled) return;
  const bool diagonal = vertical != 0 && horizontal != 0;
  const float speed = diagonal ? static_cast<float>(MOVEMENT_SPEED / 1.5) : static_cast<float>(MOVEMENT_SPEED);
  player_sprite->change_x = static_cast<float>(horizontal) * speed;
  player_sprite->change_y = static_cast<float>(vertical) * speed;
}

void GameView::clamp_player_to_map() {
  const auto width = static_cast<float>(my_map->map_size.first * SPRITE_SIZE);
  const auto height = static_cast<float>(my_map->map_size.second * SPRITE_SIZE);
  player_sprite->center_x = std::clamp(player_sprite->center_x, 0.0f, width);
  player_sprite->center_y = std::clamp(player_sprite->center_y, 0.0f, height);
}

void GameView::on_draw() {
  // A map covers the whole window (its background colour around it), so only a frame without one is cleared.
  if (my_map != nullptr) {
    window().set_background_color(my_map->background_color);
  } else {
    window().clear();
  }

  engine::Renderer& renderer = window().renderer();
  camera_sprites.update();
  camera_sprites.use(renderer);
  if (my_map != nullptr) my_map->draw(renderer);
  player_sprite_list.draw(renderer);
  if (!message.empty()) draw_bubble(message);
  if (!hint_message.empty() && hint_show > 0) draw_bubble(hint_message);
  camera_gui.use(renderer);
}

std::string GameView::text_to_read() const {
  const bool hint_shown = !hint_message.empty() && hint_show > 0;
  if (message.empty() || !hint_shown) return hint_shown ? hint_message : message;
  return message + "\n" + hint_message;
}

void GameView::draw_bubble(const std::string& text) {
  const engine::TextSize size = engine::measure_text(text, title);
  const float w = static_cast<float>(size.width);
  const float h = static_cast<float>(size.height) * 1.2f;
  const float x = player_sprite->center_x;
  const float y = player_sprite->center_y;
  engine::Renderer& renderer = window().renderer();
  renderer.fill_rect({x, y, w, h}, ALMOND);
  const engine::Texture texture = engine::render_text(text, title);
  const auto text_h = static_cast<float>(texture.height());
  renderer.draw_texture(texture, {x, y + h / 2 - text_h / 2, static_cast<float>(texture.width()), text_h});
}

void GameView::on_key_press(int key, int modifiers) {
  if (is_one_of(key, KEY_UP)) {
    up_pressed = true;
  } else if (is_one_of(key, KEY_DOWN)) {
    down_pressed = true;
  } else if (is_one_of(key, KEY_LEFT)) {
    left_pressed = true;
  } else if (is_one_of(key, KEY_RIGHT)) {
    right_pressed = true;
  } else if (key == engine::key::F1) {
    show_help(std::string(content::MANUAL_FILE), shared_from_this());
  } else if (key == engine::key::M || key == engine::key::ESCAPE) {
    window().show_view(std::make_shared<MenuView>());
  } else if ((modifiers & engine::mod::CTRL) != 0 && key >= engine::key::NUM_1 && key <= engine::key::NUM_9) {
    jump_to_house_door(key - engine::key::NUM_0);
  }
}

void GameView::jump_to_house_door(int house_number) {
  if (my_map == nullptr) return;
  const engine::SpriteList* doors = my_map->layer("doors");
  if (doors == nullptr) return;
  const std::string target = content::room_map(two_digits(house_number));
  const engine::Sprite* chosen = nullptr;
  for (const auto& door : *doors) {
    if (const auto read = world::read_door(door->properties); read && read->next_map == target) chosen = door.get();
  }
  if (chosen == nullptr) return;
  player_sprite->center_x = chosen->center_x;
  player_sprite->center_y = chosen->center_y - 2 * SPRITE_SIZE;
}

void GameView::on_key_release(int key, int /*modifiers*/) {
  if (is_movement_key(key)) {
    input.clear();
    if (is_one_of(key, KEY_UP)) up_pressed = false;
    if (is_one_of(key, KEY_DOWN)) down_pressed = false;
    if (is_one_of(key, KEY_LEFT)) left_pressed = false;
    if (is_one_of(key, KEY_RIGHT)) right_pressed = false;
  } else if (key >= engine::key::NUM_0 && key <= engine::key::Z) {
    dauer = 0.0;
    input += std::to_string(key);
    // The match leaves `input` as it is: only a movement key or a pause starts the sequence anew.
    if (input == egg && screens.quiz) screens.quiz("00");
  }
  if (hint_show > 0) --hint_show;
}

void GameView::show_hint(const std::string& text) {
  hint_message = text;
  hint_show = HINT_KEY_RELEASES;
}

void GameView::on_show_view() {
  window().set_mouse_visible(false);
  player_sprite->set_avatar(gd.get_avatar());
  place_by_labyrinth();
}

void GameView::on_hide_view() {
  window().set_mouse_visible(true);
  // A key released while another screen is current must not leave the avatar walking on its own.
  clear_direction_flags();
}

void GameView::on_resize(int width, int height) {
  camera_sprites.resize(width, height);
  camera_gui.resize(width, height);
}

void GameView::play(const engine::Sound& sound) const { sound.play(static_cast<float>(gd.get_volume()) / 100.0f); }

void GameView::clear_direction_flags() { up_pressed = down_pressed = left_pressed = right_pressed = false; }

}  // namespace screens
