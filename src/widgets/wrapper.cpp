/*
 * Keeps one child a fixed inset inside the wrapper: construction grows the child's rectangle by
 * the inset, and every later set_rect shrinks the new rectangle back for the child.
 */
#include "widgets/wrapper.hpp"

namespace widgets {

Wrapper::Wrapper(WidgetPtr child, float inset) : inset_(inset) {
  if (!child) return;
  const engine::FRect& c = child->rect();
  // A child at {10, 10, 50, 20} with inset 2 gives the wrapper {8, 8, 54, 24}.
  Widget::set_rect({c.x - inset, c.y - inset, c.w + 2 * inset, c.h + 2 * inset});
  add(std::move(child));
}

void Wrapper::set_rect(const engine::FRect& rect) {
  Widget::set_rect(rect);
  for (const WidgetPtr& child : children()) {
    child->set_rect({rect.x + inset_, rect.y + inset_, rect.w - 2 * inset_, rect.h - 2 * inset_});
  }
}

}  // namespace widgets
