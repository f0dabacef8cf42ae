#pragma once

#include <memory>

#include "data/media.hpp"
#include "engine/sprite.hpp"
#include "engine/view.hpp"
#include "gui/screen_view.hpp"

// Shows one picture medium under its title: a still picture with its proportions kept, or an animation strip
// that loops. Escape returns to the screen that opened it.
class ImageView : public gui::ScreenView {
 public:
  ImageView(Media media, engine::ViewPtr view);

  void create_ui();
  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;
  void on_update(double delta_seconds) override;
  void on_key_press(int key, int modifiers) override;

  Media media;
  engine::ViewPtr view;
  std::shared_ptr<engine::Sprite> sprite;  // none when the picture is missing
};
