#pragma once

#include <memory>

#include "content/media.hpp"
#include "engine/sprite.hpp"
#include "engine/view.hpp"
#include "widgets/screen_view.hpp"

namespace screens {

// Shows one picture medium under its title: a still picture with its proportions kept, or an animation strip
// that loops. Escape returns to the screen that opened it.
class ImageView : public widgets::ScreenView {
 public:
  ImageView(content::Media media, engine::ViewPtr view);

  void create_ui();
  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;
  void on_update(double delta_seconds) override;
  void on_key_press(int key, int modifiers) override;
  // The title and the description of the picture.
  std::string text_to_read() const override;
  std::string whole_text_to_read() const override { return text_to_read(); }

  content::Media media;
  engine::ViewPtr view;
  std::shared_ptr<engine::Sprite> sprite;  // none when the picture is missing
};

}  // namespace screens
