#pragma once

#include <utility>
#include <vector>

#include "widgets/widget.hpp"

namespace widgets {

enum class AnchorX { Left, Center, Right };
enum class AnchorY { Bottom, Center, Top };

// Where a child sits in its layout: the child's edge or centre named by x and y meets the same edge or centre of
// the layout, then moves by the offsets (positive is right and up). {Right, Bottom, -20, 20} puts the child's
// lower-right corner 20 pixels left of and above the layout's lower-right corner.
struct Anchor {
  AnchorX x = AnchorX::Center;
  AnchorY y = AnchorY::Center;
  float offset_x = 0;
  float offset_y = 0;
};

// Places each child at an anchor of the layout's rectangle; children keep their sizes. Children added with the
// plain add() are centred. Moving or resizing the layout places them again.
class AnchorLayout : public Widget {
 public:
  explicit AnchorLayout(engine::FRect rect) : Widget(rect) {}

  void add_anchored(WidgetPtr child, Anchor anchor = {});
  void set_rect(const engine::FRect& rect) override;
  // Places every child again, for children whose size changed after they were added.
  void relayout();

 protected:
  void on_child_added(Widget& child) override;
  void on_child_removed(const Widget& child) override;

 private:
  Anchor* anchor_of(const Widget& child);
  void place(Widget& child, const Anchor& anchor) const;

  std::vector<std::pair<const Widget*, Anchor>> anchors_;
};

}  // namespace widgets
