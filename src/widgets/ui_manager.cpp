#include "widgets/ui_manager.hpp"

#include <algorithm>

namespace widgets {

UIManager::~UIManager() { clear(); }

void UIManager::add(WidgetPtr widget) {
  if (!widget) return;
  if (widget->owner_ != nullptr) widget->owner_->remove(widget.get());
  if (widget->parent_ != nullptr) widget->parent_->remove(widget.get());
  widget->owner_ = this;
  widgets_.push_back(std::move(widget));
  trigger_render();
}

void UIManager::remove(const Widget* widget) {
  if (widget == nullptr) return;
  const auto it = std::find_if(widgets_.begin(), widgets_.end(), [&](const auto& w) { return w.get() == widget; });
  if (it != widgets_.end()) {
    (*it)->owner_ = nullptr;
    widgets_.erase(it);
    trigger_render();
  } else if (widget->parent_ != nullptr && widget->manager() == this) {
    // A nested widget leaves its parent.
    widget->parent_->remove(widget);
  }
}

void UIManager::clear() {
  for (const WidgetPtr& widget : widgets_) widget->owner_ = nullptr;
  widgets_.clear();
  focus_.reset();
  trigger_render();
}

void UIManager::draw(engine::Renderer& renderer) {
  for (const WidgetPtr& widget : widgets_) widget->draw(renderer);
  focus_.draw(renderer);
  render_requested_ = false;
}

bool UIManager::on_event(const engine::Event& event) {
  if (!enabled_) return false;
  // Handlers may add, remove or clear widgets: walk a snapshot and skip what has left the manager meanwhile.
  const std::vector<WidgetPtr> snapshot = widgets_;
  if (event.type == engine::EventType::MousePress) {
    focus_.on_event(event);
    for (const WidgetPtr& widget : snapshot) {
      if (widget->owner_ == this) widget->notice_press(event);
    }
  }
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    if ((*it)->owner_ != this) continue;
    if ((*it)->on_event(event)) return true;
  }
  return event.type == engine::EventType::KeyPress && focus_.on_event(event);
}

namespace {

void collect(const WidgetPtr& widget, const std::function<bool(const Widget&)>& predicate,
             std::vector<Widget*>& found) {
  if (predicate(*widget)) found.push_back(widget.get());
  for (const WidgetPtr& child : widget->children()) collect(child, predicate, found);
}

}  // namespace

std::vector<Widget*> UIManager::find_all(const std::function<bool(const Widget&)>& predicate) const {
  std::vector<Widget*> found;
  for (const WidgetPtr& widget : widgets_) collect(widget, predicate, found);
  return found;
}

Widget* UIManager::find_by_label(const std::string& label) const {
  // The topmost match: the widget that a click on that label would reach.
  const std::vector<Widget*> found = find_all([&](const Widget& w) { return w.label_text() == label; });
  return found.empty() ? nullptr : found.back();
}

}  // namespace widgets
