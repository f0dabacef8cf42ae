#include "app/preview_mark.hpp"

#include "engine/renderer.hpp"
#include "engine/text.hpp"
#include "store/game.hpp"

using store::gd;

namespace app {

namespace {

constexpr const char* MARK_TEXT = "Vorschau · F3: alle Dateien";
constexpr double MARK_FONT_SIZE = 10;
// Design units: the strip above a title bar is 20 high; the mark keeps 1 clear of its top and bottom.
constexpr double MARK_HEIGHT = 18;
constexpr double MARK_MARGIN = 1;
constexpr double MARK_PADDING = 8;
constexpr engine::Color MARK_BACKGROUND{150, 30, 40};

}  // namespace

void draw_preview_mark(engine::Renderer& renderer, int window_width, int window_height) {
  const engine::TextStyle style{.size = static_cast<double>(gd.scale(MARK_FONT_SIZE)), .bold = true,
                                .color = engine::WHITE};
  const engine::Texture text = engine::render_text(MARK_TEXT, style);
  const auto height = static_cast<float>(gd.scale(MARK_HEIGHT));
  const auto width = static_cast<float>(text.width() + 2 * gd.scale(MARK_PADDING));
  const auto margin = static_cast<float>(gd.scale(MARK_MARGIN));
  const engine::FRect box{static_cast<float>(window_width) - width - margin,
                          static_cast<float>(window_height) - height - margin, width, height};

  // Window coordinates whatever camera the screen left behind, and that camera again afterwards.
  const float camera_x = renderer.offset_x();
  const float camera_y = renderer.offset_y();
  renderer.reset_viewport();
  renderer.fill_rect(box, MARK_BACKGROUND);
  renderer.draw_texture(text, {box.x + (box.w - static_cast<float>(text.width())) / 2,
                               box.y + (box.h - static_cast<float>(text.height())) / 2,
                               static_cast<float>(text.width()), static_cast<float>(text.height())});
  renderer.set_offset(camera_x, camera_y);
}

}  // namespace app
