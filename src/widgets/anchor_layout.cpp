/*
 * Keeps one anchor per child, keyed by the child's address, and places children whenever one is
 * added, its anchor is set or the layout's rectangle changes. add_anchored relies on add() having
 * recorded a default centred anchor through on_child_added, which it then overwrites.
 */
#include "widgets/anchor_layout.hpp"

#include <algorithm>

namespace widgets {

void AnchorLayout::add_anchored(WidgetPtr child, Anchor anchor) {
  if (!child) return;
  // The reference is taken first because moving the pointer into add() leaves child empty.
  Widget& added = *child;
  add(std::move(child));
  // A child that add() did not record gets no anchor and is not placed again here.
  if (Anchor* stored = anchor_of(added)) {
    *stored = anchor;
    place(added, anchor);
  }
}

void AnchorLayout::set_rect(const engine::FRect& rect) {
  Widget::set_rect(rect);
  relayout();
}

void AnchorLayout::relayout() {
  for (const WidgetPtr& child : children()) {
    if (const Anchor* anchor = anchor_of(*child)) place(*child, *anchor);
  }
}

void AnchorLayout::on_child_added(Widget& child) {
  anchors_.emplace_back(&child, Anchor{});
  place(child, Anchor{});
}

void AnchorLayout::on_child_removed(const Widget& child) {
  std::erase_if(anchors_, [&](const auto& entry) { return entry.first == &child; });
}

Anchor* AnchorLayout::anchor_of(const Widget& child) {
  const auto it =
      std::find_if(anchors_.begin(), anchors_.end(), [&](const auto& entry) { return entry.first == &child; });
  return it == anchors_.end() ? nullptr : &it->second;
}

void AnchorLayout::place(Widget& child, const Anchor& anchor) const {
  // y grows upwards: Bottom uses the area's y, Top its top() minus the child's height. Example:
  // Center in a 100-wide area at x = 0 puts a 40-wide child at x = 30.
  const engine::FRect& area = rect();
  engine::FRect placed = child.rect();
  switch (anchor.x) {
    case AnchorX::Left: placed.x = area.x; break;
    case AnchorX::Center: placed.x = area.x + (area.w - placed.w) / 2; break;
    case AnchorX::Right: placed.x = area.right() - placed.w; break;
  }
  switch (anchor.y) {
    case AnchorY::Bottom: placed.y = area.y; break;
    case AnchorY::Center: placed.y = area.y + (area.h - placed.h) / 2; break;
    case AnchorY::Top: placed.y = area.top() - placed.h; break;
  }
  placed.x += anchor.offset_x;
  placed.y += anchor.offset_y;
  child.set_rect(placed);
}

}  // namespace widgets
