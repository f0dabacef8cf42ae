#include "widgets/ui_manager.hpp"

#include <algorithm>

#include "engine/keys.hpp"

namespace widgets {

namespace {

// A held key repeats only where repeating helps: moving the focus, scrolling and deleting letters. Every other
// key presses once however long it is held, so that a held Enter neither closes a message unread nor presses a
// button again.
bool repeat_helps(int key) {
  namespace k = engine::key;
  switch (key) {
    case k::UP:
    case k::DOWN:
    case k::LEFT:
    case k::RIGHT:
    case k::PAGE_UP:
    case k::PAGE_DOWN:
    case k::TAB:
    case k::BACKSPACE:
    case k::DELETE: return true;
    default: return false;
  }
}

}  // namespace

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
  if (event.type == engine::EventType::KeyPress && event.repeat && !repeat_helps(event.key)) return true;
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
