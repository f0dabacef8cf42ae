#include "widgets/flat_button.hpp"

#include <algorithm>
#include <cmath>

#include "engine/renderer.hpp"
#include "engine/text.hpp"
#include "widgets/text_placement.hpp"

namespace widgets {
namespace {

// A short label still gets a button wide enough to hit: 100 pixels for a 12-point label, growing with the font
// size so that a screen at a larger scale keeps its proportions.
constexpr double MIN_DEFAULT_WIDTH_PER_POINT = 100.0 / 12.0;
constexpr float HOVER_LIGHTEN = 0.18f;
constexpr float PRESS_DARKEN = 0.28f;
// A wrapped label too high for its button is set smaller, in steps of a twentieth, down to three fifths of its
// size, so that two lines still fit a button one line high; beyond that it runs over the edges.
constexpr double SHRINK_STEP = 0.05;
constexpr double SMALLEST_SHARE = 0.6;

engine::TextStyle label_style(double font_size) { return {.size = font_size, .color = engine::WHITE}; }

// The width that a label may take in a button: all of it but half an em on each side.
int label_room(float button_width, double font_size) {
  const auto margin = static_cast<int>(std::round(font_size * PIXELS_PER_POINT / 2));
  return std::max(1, static_cast<int>(button_width) - 2 * margin);
}

// One line where the label fits, as every short label is drawn; wrapped and centred line by line where it does not.
std::optional<int> wrap_width(const std::string& label, float button_width, double font_size) {
  const int room = label_room(button_width, font_size);
  if (engine::measure_text(label, label_style(font_size)).width <= room) return std::nullopt;
  return room;
}

double fitting_size(const std::string& label, float width, float height, double font_size) {
  for (int step = 0; step * SHRINK_STEP < 1 - SMALLEST_SHARE; ++step) {
    const double size = font_size * (1 - step * SHRINK_STEP);
    if (FlatButton::label_fits(label, width, height, size)) return size;
  }
  return font_size * SMALLEST_SHARE;
}

engine::Color mix(engine::Color from, engine::Color to, float share) {
  const auto channel = [&](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * share));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), from.a};
}

}  // namespace

FlatButton::FlatButton(std::string label, engine::FRect rect, double font_size, engine::Color background)
    : Button(rect), label_(std::move(label)), font_size_(font_size), background_(background) {
  if (rect.w <= 0) Widget::set_rect({rect.x, rect.y, default_width(label_, font_size_), rect.h});
}

float FlatButton::default_width(const std::string& label, double font_size) {
  // A padding of one em on each side keeps the label clear of the edges at every size.
  const auto padding = static_cast<float>(std::round(font_size * PIXELS_PER_POINT));
  const auto text_width = static_cast<float>(engine::measure_text(label, label_style(font_size)).width);
  const auto min_width = static_cast<float>(std::round(font_size * MIN_DEFAULT_WIDTH_PER_POINT));
  return std::max(min_width, text_width + 2 * padding);
}

bool FlatButton::label_fits(const std::string& label, float width, float height, double font_size) {
  const std::optional<int> wrap = wrap_width(label, width, font_size);
  return !wrap || engine::measure_text(label, label_style(font_size), *wrap).height <= static_cast<int>(height);
}

void FlatButton::set_label(std::string label) {
  if (label == label_) return;
  label_ = std::move(label);
  texture_stale_ = true;
  request_render();
}

engine::Color FlatButton::current_color() const {
  if (pressed()) return pressed_color_.value_or(mix(background_, engine::BLACK, PRESS_DARKEN));
  if (hovered()) return mix(background_, engine::WHITE, HOVER_LIGHTEN);
  return background_;
}

void FlatButton::do_draw(engine::Renderer& renderer) {
  if (texture_stale_ || texture_for_width_ != rect().w) {
    const double size = fitting_size(label_, rect().w, rect().h, font_size_);
    const std::optional<int> wrap = wrap_width(label_, rect().w, size);
    texture_ = wrap ? engine::render_text(label_, label_style(size), *wrap, engine::Align::Center)
                    : engine::render_text(label_, label_style(size));
    texture_stale_ = false;
    texture_for_width_ = rect().w;
  }
  renderer.fill_rect(rect(), current_color());
  if (!texture_.empty()) {
    renderer.draw_texture(texture_, place_line(rect(), texture_.width(), texture_.height(), engine::Align::Center));
  }
}

}  // namespace widgets
