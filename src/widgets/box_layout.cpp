/*
 * Sizes the row or column from its children and then places them from its own position. The length
 * is the sum of their sizes along it plus the gaps; the thickness is the largest child across.
 * Each add, removal or set_rect reruns this.
 */
#include "widgets/box_layout.hpp"

#include <algorithm>

namespace widgets {

BoxLayout::BoxLayout(Orientation orientation, float spacing, float x, float y)
    : Widget({x, y, 0, 0}), orientation_(orientation), spacing_(spacing) {}

void BoxLayout::set_rect(const engine::FRect& rect) {
  // The size is kept only until arrange() derives it from the children.
  Widget::set_rect({rect.x, rect.y, this->rect().w, this->rect().h});
  arrange();
}

void BoxLayout::on_child_added(Widget& /*child*/) { arrange(); }

void BoxLayout::on_child_removed(const Widget& /*child*/) { arrange(); }

void BoxLayout::arrange() {
  const bool horizontal = orientation_ == Orientation::Horizontal;
  float along = 0;
  float across = 0;
  for (const WidgetPtr& child : children()) {
    const engine::FRect& r = child->rect();
    along += horizontal ? r.w : r.h;
    across = std::max(across, horizontal ? r.h : r.w);
  }
  // Example: three 40-wide children with spacing 5 give a length of 120 + 10 = 130.
  if (children().size() > 1) along += spacing_ * static_cast<float>(children().size() - 1);
  const engine::FRect origin = rect();
  const engine::FRect area = horizontal ? engine::FRect{origin.x, origin.y, along, across}
                                        : engine::FRect{origin.x, origin.y, across, along};
  Widget::set_rect(area);

  // Columns fill from the top downwards because y grows upwards; each child's bottom is the cursor
  // minus its height.
  float cursor = horizontal ? area.x : area.top();
  for (const WidgetPtr& child : children()) {
    engine::FRect r = child->rect();
    if (horizontal) {
      r.x = cursor;
      r.y = area.y + (area.h - r.h) / 2;
      cursor += r.w + spacing_;
    } else {
      r.x = area.x + (area.w - r.w) / 2;
      r.y = cursor - r.h;
      cursor -= r.h + spacing_;
    }
    child->set_rect(r);
  }
}

}  // namespace widgets
