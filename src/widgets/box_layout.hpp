#pragma once

#include "widgets/widget.hpp"

namespace widgets {

enum class Orientation { Horizontal, Vertical };

// A row (left to right) or a column (top to bottom) of children with `spacing` pixels between neighbours.
// Children keep their sizes and are centred across the row; the layout's size follows its children, so add
// the children before an AnchorLayout places the row (or call its relayout() afterwards). Only the position of
// a rectangle given to set_rect() counts.
class BoxLayout : public Widget {
 public:
  BoxLayout(Orientation orientation, float spacing = 0, float x = 0, float y = 0);

  void set_rect(const engine::FRect& rect) override;

 protected:
  void on_child_added(Widget& child) override;
  void on_child_removed(const Widget& child) override;

 private:
  // Computes the size from the children and places them from the layout's position.
  void arrange();

  Orientation orientation_;
  float spacing_;
};

}  // namespace widgets
