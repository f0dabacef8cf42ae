#pragma once

#include <string>
#include <vector>

#include "content/data_files.hpp"
#include "engine/view.hpp"
#include "screens/player_grid.hpp"
#include "widgets/screen_view.hpp"

namespace screens {

// Opens a book, quiz or page of the world during a preview, as its tile in the world would: the player is set
// onto the book tile, gate or help tile first, so that Escape returns to the world there. A page without a tile
// returns to `back`; without one, its Escape ends the preview.
void open_in_preview(const content::DataFile& file, const engine::ViewPtr& back);

// The preview's list of every book, quiz and page of the world, one button each in the grid the player screens
// use (pages beyond it, keys and the wheel as there). A button opens its file; Escape returns to the screen the
// list was opened from.
class PreviewFilesView : public widgets::ScreenView {
 public:
  explicit PreviewFilesView(engine::ViewPtr back);

  void setup() override {}
  void create_ui();
  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;
  void on_key_press(int key, int modifiers) override;
  void on_mouse_scroll(float x, float y, float scroll_x, float scroll_y) override;

 private:
  void open(const std::string& file_name);

  engine::ViewPtr back_;
  std::vector<content::DataFile> files_;
  PlayerGrid grid_{550, [this](const std::string& file_name) { open(file_name); }};
};

// Shows the list over `back`, unless the list is on screen already.
void show_preview_files(const engine::ViewPtr& back);

}  // namespace screens
