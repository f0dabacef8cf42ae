#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "const.hpp"
#include "engine/camera.hpp"
#include "engine/physics.hpp"
#include "engine/sound.hpp"
#include "engine/sprite_list.hpp"
#include "engine/text.hpp"
#include "engine/view.hpp"
#include "world/map_loader.hpp"
#include "world/player.hpp"
#include "world/step_on_tracker.hpp"
#include "world/tile_position.hpp"

namespace screens {

// The pending outcome of a labyrinth book tile: where the player stands when the world returns after the book.
struct Labyrinth {
  std::string room_nr;
  std::string book_nr;
  world::TilePosition correct;  // when every task of the book is solved
  world::TilePosition wrong;    // otherwise
};

// The screens that the world's gates and book tiles open, filled in by whoever builds the world for a game; a tile
// whose screen is missing stays shut (no sound, no push-back).
struct WorldScreens {
  std::function<void(const std::string& room_nr)> quiz;
  std::function<void(const std::string& room_nr, const std::string& book_nr)> book;
  std::function<void(const std::string& help_file)> help;
};

// The screen on which the learner walks the avatar over the maps. Each update moves the player and then runs the
// trigger checks of the current map; messages for the learner appear in a bubble at the player.
class GameView : public engine::View {
 public:
  explicit GameView(std::shared_ptr<const world::MapDictionary> maps);

  void setup() override;
  void switch_map(const std::string& map_name, int column, int row);
  // Puts the player onto the first tile of the layer on that map whose properties match, as if the tile's screen
  // had just been opened from it; false, with the player left where it was, when the map has no such tile.
  bool stand_on_tile(const std::string& map_name, const std::string& layer_name,
                     const std::function<bool(const engine::Properties&)>& matches);
  void setup_physics();
  void scroll_to_player(double factor = CAMERA_SPEED);

  void on_update(double delta_seconds) override;
  void on_draw() override;
  void on_key_press(int key, int modifiers) override;
  void on_key_release(int key, int modifiers) override;
  void on_show_view() override;
  void on_hide_view() override;
  void on_resize(int width, int height) override;
  // The bubbles over the player.
  std::string text_to_read() const override;
  // A hint over the player that stays for the next few key releases ("Suche nach Hilfe.", words of praise).
  void show_hint(const std::string& text);

  std::shared_ptr<const world::MapDictionary> map_list;
  std::string cur_map_name;
  const world::GameMap* my_map = nullptr;
  std::shared_ptr<world::Player> player_sprite;
  engine::SpriteList player_sprite_list;
  std::unique_ptr<engine::PhysicsEngineSimple> physics_engine;
  bool up_pressed = false;
  bool down_pressed = false;
  bool left_pressed = false;
  bool right_pressed = false;
  std::string message;
  std::string hint_message;
  int hint_show = 0;
  engine::TextStyle title;
  engine::Camera camera_sprites;
  engine::Camera camera_gui;
  std::optional<Labyrinth> labyrinth;
  std::string input;
  double dauer = 0.0;
  std::string egg;
  engine::Sound laser_sound;
  engine::Sound door_open_sound;
  engine::Sound door_close_sound;
  engine::Sound book_sound;
  WorldScreens screens;

 private:
  void apply_movement_flags();
  void clamp_player_to_map();
  // The trigger checks, in the order they run. check_doors returns true when the player went through a door
  // into another map.
  bool check_doors();
  void check_quiz(const std::vector<engine::SpritePtr>& gates);
  void check_views(const std::vector<engine::SpritePtr>& book_tiles);
  std::vector<engine::SpritePtr> tiles_under_player(const std::string& layer_name) const;
  // Sets the player off the tile against every held direction and clears those flags.
  void push_back(const engine::Sprite& tile, float distance);
  void open_book_tile(const engine::Sprite& tile, const std::string& room_nr, const std::string& book_nr,
                      bool help_tile);
  void place_by_labyrinth();
  // The map's hint and, when it is due, the final notice, each in a help view over this one.
  void show_arrival_pages(const std::string& map_name, int column, int row);
  void draw_bubble(const std::string& text);
  void jump_to_house_door(int house_number);
  void play(const engine::Sound& sound) const;
  void clear_direction_flags();

  world::StepOnTracker tile_steps_;
};

}  // namespace screens
