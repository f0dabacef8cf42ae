#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/screen_view.hpp"
#include "maps/map_loader.hpp"

namespace gui {
class InputText;
struct ClickEvent;
}  // namespace gui

class GameView;

// The first screen: loads the maps one per frame behind a progress bar, lists the players, takes a new name and
// starts the game in a fresh world view.
class StartView : public gui::ScreenView {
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
  void draw_bar();
  void on_click(const gui::ClickEvent& event);
  void on_click_del_game(const gui::ClickEvent& event);
  void start_game(const std::string& player_name);

  bool started = false;
  bool done = false;
  double progress = 0;
  std::shared_ptr<const maps::MapDictionary> map_list;
  std::shared_ptr<gui::InputText> input_text;
  std::vector<std::string> players;

 private:
  // One map per drawn frame, so that the bar moves even when the frame loop runs several updates per frame.
  bool bar_drawn_ = false;
};
// The typed name with surrounding white space and every line break removed; empty when the name is refused.
std::string accepted_player_name(const std::string& typed);
