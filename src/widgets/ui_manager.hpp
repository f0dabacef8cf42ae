#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "widgets/focus_ring.hpp"
#include "widgets/widget.hpp"

namespace widgets {

// The widgets of one screen, in add order: later ones are drawn on top and offered events first. A disabled
// manager still draws but takes no events. Key presses that no widget takes go to the screen's focus ring, which
// draws its frame above every widget.
class UIManager {
 public:
  UIManager() = default;
  UIManager(const UIManager&) = delete;
  UIManager& operator=(const UIManager&) = delete;
  ~UIManager();

  void add(WidgetPtr widget);
  void remove(const Widget* widget);
  void clear();
  const std::vector<WidgetPtr>& widgets() const { return widgets_; }

  void enable() { enabled_ = true; }
  void disable() { enabled_ = false; }
  bool enabled() const { return enabled_; }

  void draw(engine::Renderer& renderer);
  // Offers an event to the widgets, topmost first; returns whether one handled it. Disabled: false.
  bool on_event(const engine::Event& event);
  void trigger_render() { render_requested_ = true; }
  FocusRing& focus() { return focus_; }
  const FocusRing& focus() const { return focus_; }
  bool render_requested() const { return render_requested_; }

  // Every widget, depth first in drawing order, that matches (for tests and tools).
  std::vector<Widget*> find_all(const std::function<bool(const Widget&)>& predicate) const;
  // The topmost widget showing `label`, the one a click on it would reach; null when none does.
  Widget* find_by_label(const std::string& label) const;

 private:
  std::vector<WidgetPtr> widgets_;
  bool enabled_ = false;
  bool render_requested_ = false;
  FocusRing focus_{*this};
};

}  // namespace widgets
