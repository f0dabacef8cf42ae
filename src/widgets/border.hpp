#pragma once

#include "engine/color.hpp"
#include "widgets/wrapper.hpp"

namespace widgets {

inline constexpr engine::Color BORDER_COLOR{64, 64, 64};

// A frame around a child. The frame lies outside the child: the border's rectangle is the child's grown by the
// frame width on every side, so wrapping a widget never covers any of it.
class Border : public Wrapper {
 public:
  Border(WidgetPtr child, int width = 2, engine::Color color = BORDER_COLOR);

  int width() const { return width_; }
  engine::Color color() const { return color_; }

 protected:
  void do_draw(engine::Renderer& renderer) override;

 private:
  int width_;
  engine::Color color_;
};

}  // namespace widgets
