#include "widgets/widget.hpp"

#include <algorithm>

#include "widgets/ui_manager.hpp"

namespace widgets {

void Widget::add(std::shared_ptr<Widget> child) {
  if (!child || child.get() == this) return;
  if (child->parent_ != nullptr) child->parent_->remove(child.get());
  if (child->owner_ != nullptr) child->owner_->remove(child.get());
  child->parent_ = this;
  children_.push_back(child);
  on_child_added(*child);
  request_render();
}

void Widget::remove(const Widget* child) {
  const auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  const WidgetPtr removed = *it;  // alive until the layout has heard of it
  removed->parent_ = nullptr;
  children_.erase(it);
  on_child_removed(*removed);
  request_render();
}

UIManager* Widget::manager() const {
  const Widget* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  return root->owner_;
}

void Widget::draw(engine::Renderer& renderer) {
  do_draw(renderer);
  for (const WidgetPtr& child : children_) child->draw(renderer);
}

bool Widget::on_event(const engine::Event& event) { return offer_to_children(event); }

void Widget::notice_press(const engine::Event& event) {
  // A snapshot: a child may change the tree while it is told.
  const std::vector<WidgetPtr> snapshot = children_;
  for (const WidgetPtr& child : snapshot) child->notice_press(event);
}

bool Widget::offer_to_children(const engine::Event& event) {
  // A handler may remove widgets (a dialog closing itself, a screen rebuilding): walk a snapshot and skip
  // children that have left this widget meanwhile.
  const std::vector<WidgetPtr> snapshot = children_;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    if ((*it)->parent_ != this) continue;
    if ((*it)->on_event(event)) return true;
  }
  return false;
}

void Widget::request_render() {
  if (UIManager* owner = manager()) owner->trigger_render();
}

}  // namespace widgets
