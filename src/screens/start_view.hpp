#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/data_files.hpp"
#include "screens/player_grid.hpp"
#include "widgets/screen_view.hpp"
#include "world/map_loader.hpp"

namespace widgets {
class InputText;
class Label;
struct ClickEvent;
}  // namespace widgets

namespace screens {

class GameView;

// The first screen: loads the maps one per frame behind a progress bar, lists the players, takes a new name and
// starts the game in a fresh world view.
class StartView : public widgets::ScreenView {
 public:
  StartView();

  void setup() override;
  void create_ui();
  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;
  void on_update(double delta_seconds) override;
  // Only while the maps load: afterwards the screen changes through input alone.
  bool animating() const override { return !done; }
  void on_key_press(int key, int modifiers) override;
  void on_mouse_scroll(float x, float y, float scroll_x, float scroll_y) override;
  void draw_bar();
  // A player's button: starts that player's game (once the maps are loaded).
  void on_click(const std::string& player_name);
  void on_click_del_game(const widgets::ClickEvent& event);
  void start_game(const std::string& player_name);
  // An author's preview: once the maps are loaded the game starts at once, as a player who lives in memory only,
  // and opens the given book, quiz or page.
  void start_preview_when_loaded(std::optional<content::DataFile> first_file = std::nullopt) {
    preview_wanted_ = true;
    preview_file_ = std::move(first_file);
  }

  bool started = false;
  bool done = false;
  double progress = 0;
  std::shared_ptr<const world::MapDictionary> map_list;
  std::shared_ptr<widgets::InputText> input_text;
  std::vector<std::string> players;
  // Why the game cannot start, for the learner, and the technical reason naming the file; "" while it can.
  std::string world_problem;
  std::string world_problem_detail;

 private:
  void check_world(const world::MapLoadStep& step);
  void start_preview();
  // The world view of the player just chosen.
  void open_world();

  // One map per drawn frame, so that the bar moves even when the frame loop runs several updates per frame.
  bool bar_drawn_ = false;
  bool preview_wanted_ = false;
  std::optional<content::DataFile> preview_file_;
  PlayerGrid grid_{500, [this](const std::string& player_name) { on_click(player_name); }};
  std::shared_ptr<widgets::Label> name_problem_;
  std::shared_ptr<widgets::Label> world_problem_label_;
  std::shared_ptr<widgets::Label> world_problem_detail_label_;
};
// The name the preview player goes by on screen and in texts.
inline constexpr std::string_view PREVIEW_PLAYER = "Vorschau";

// The typed name with surrounding white space and every line break removed; empty when the name is refused.
std::string accepted_player_name(const std::string& typed);
// Why the store refuses the typed name, said for the learner; "" for a name that can be a player.
std::string refused_name_reason(const std::string& typed);

}  // namespace screens
