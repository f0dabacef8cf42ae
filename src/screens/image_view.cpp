/*
 * Shows one picture medium. create_ui loads the picture by its file name and adds one of three
 * things: a placeholder frame when the load fails, an Animation filling the whole area, or a still
 * sprite fitted and centred in that area. on_update advances only animations. text_to_read appends
 * the description to the title, and Escape returns to the view given at construction.
 */
#include "screens/image_view.hpp"

#include <algorithm>
#include <filesystem>

#include "const.hpp"
#include "content/catalogue.hpp"
#include "engine/keys.hpp"
#include "engine/renderer.hpp"
#include "engine/window.hpp"
#include "screens/media_picture.hpp"
#include "screens/screen_layout.hpp"
#include "widgets/sprite_widget.hpp"
#include "world/animation.hpp"

using content::Media;
using world::Animation;

namespace screens {

namespace {

engine::Window& window() { return engine::Window::instance(); }

}  // namespace

ImageView::ImageView(Media media_, engine::ViewPtr view_) : media(std::move(media_)), view(std::move(view_)) {
  create_ui();
}

void ImageView::create_ui() {
  manager.clear();
  manager.add(title_bar(media.title));
  // The old sprite is dropped first, so a rebuild whose picture is missing leaves no earlier
  // sprite for on_update to advance.
  sprite.reset();

  const engine::FRect area = design_rect(20, 120, 1240, 520);
  const engine::Texture picture = load_media_picture(media.filename);
  if (picture.empty()) {
    manager.add(missing_picture(media.filename, area));
    return;
  }
  // A positive frame count means a strip of that many frames; the animation takes the whole area
  // rather than a proportionally fitted one.
  if (media.frames > 0) {
    sprite = std::make_shared<Animation>(picture, media.frames);
    manager.add(std::make_shared<widgets::SpriteWidget>(area, sprite));
  } else {
    sprite = std::make_shared<engine::Sprite>(picture);
    manager.add(std::make_shared<widgets::SpriteWidget>(fit_centred(picture, area), sprite));
  }
}

void ImageView::on_show_view() {
  manager.enable();
  window().set_background_color(ALMOND);
  window().renderer().reset_viewport();
}

void ImageView::on_hide_view() { manager.disable(); }

void ImageView::on_draw() {
  window().clear();
  manager.draw(window().renderer());
}

void ImageView::on_update(double delta_seconds) {
  if (media.frames > 0 && sprite) sprite->update(delta_seconds);
}

std::string ImageView::text_to_read() const {
  std::string text = ScreenView::text_to_read();
  // The description is skipped when it is empty or equal to the title, so the same words are not
  // read twice.
  if (!media.description.empty() && media.description != media.title) text += "\n" + media.description;
  return text;
}

void ImageView::on_key_press(int key, int /*modifiers*/) {
  if (key == engine::key::ESCAPE && view) window().show_view(view);
}

}  // namespace screens
