#pragma once

#include <optional>
#include <string>

#include "engine/color.hpp"
#include "engine/texture.hpp"
#include "widgets/button.hpp"

namespace widgets {

// A text button: a filled rectangle with its label centred in white. Under the pointer it turns a shade
// lighter, while pressed a shade darker. A rectangle without width gets default_width(). A label wider than the
// button wraps onto further lines inside it, in smaller type where the lines would be higher than the button.
class FlatButton : public Button {
 public:
  FlatButton(std::string label, engine::FRect rect, double font_size, engine::Color background = {100, 100, 100});

  // The width a text button takes when none is given: the label's width plus padding, at least 100 pixels.
  static float default_width(const std::string& label, double font_size);
  // Whether the label, wrapped as the button wraps it, fits a button of this size at its full font size.
  static bool label_fits(const std::string& label, float width, float height, double font_size);

  std::string label_text() const override { return label_; }
  void set_label(std::string label);
  engine::Color background() const { return background_; }
  // A colour of its own while pressed, instead of a darker shade of the background.
  void set_pressed_color(engine::Color color) { pressed_color_ = color; }
  // The colour drawn now, with hover and pressed looks applied.
  engine::Color current_color() const;

 protected:
  void do_draw(engine::Renderer& renderer) override;

 private:
  std::string label_;
  double font_size_;
  engine::Color background_;
  std::optional<engine::Color> pressed_color_;
  engine::Texture texture_;
  bool texture_stale_ = true;
  float texture_for_width_ = 0;  // the button's width when the label was laid out
};

}  // namespace widgets
