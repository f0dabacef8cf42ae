#include "widgets/focus_ring.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "const.hpp"
#include "engine/keys.hpp"
#include "engine/renderer.hpp"
#include "engine/window.hpp"
#include "store/game.hpp"
#include "widgets/ui_manager.hpp"
#include "widgets/widget.hpp"

using store::gd;

namespace widgets {

namespace {

void collect(Widget* widget, std::vector<Widget*>& all) {
  all.push_back(widget);
  for (const WidgetPtr& child : widget->children()) collect(child.get(), all);
}

bool is_inside(const Widget* widget, const Widget* ancestor) {
  for (const Widget* w = widget; w != nullptr; w = w->parent()) {
    if (w == ancestor) return true;
  }
  return false;
}

float centre_x(const engine::FRect& r) { return r.x + r.w / 2; }
float centre_y(const engine::FRect& r) { return r.y + r.h / 2; }

Widget* nearest(const std::vector<Widget*>& widgets, const engine::FRect& place) {
  const auto distance = [&](const Widget* w) {
    return std::hypot(centre_x(w->rect()) - centre_x(place), centre_y(w->rect()) - centre_y(place));
  };
  return *std::min_element(widgets.begin(), widgets.end(),
                           [&](const Widget* a, const Widget* b) { return distance(a) < distance(b); });
}

// Rows from the top, each from the left. A widget joins the row of the highest one not yet placed while its
// centre lies within that widget's height, so that a label beside a taller field still reads as one row.
void sort_in_reading_order(std::vector<Widget*>& widgets) {
  std::stable_sort(widgets.begin(), widgets.end(),
                   [](const Widget* a, const Widget* b) { return a->rect().top() > b->rect().top(); });
  for (auto row = widgets.begin(); row != widgets.end();) {
    const float row_bottom = (*row)->rect().y;
    const auto row_end =
        std::find_if(row + 1, widgets.end(), [&](const Widget* w) { return centre_y(w->rect()) < row_bottom; });
    std::stable_sort(row, row_end,
                     [](const Widget* a, const Widget* b) { return centre_x(a->rect()) < centre_x(b->rect()); });
    row = row_end;
  }
}

bool is_enter(int key) { return key == engine::key::RETURN || key == engine::key::KP_ENTER; }
bool is_space(int key) { return key == engine::key::SPACE || key == engine::key::KP_SPACE; }

}  // namespace

Widget* FocusRing::current() const {
  const WidgetPtr widget = current_.lock();
  return widget && widget->manager() == &manager_ ? widget.get() : nullptr;
}

void FocusRing::focus(Widget* widget) {
  Widget* const old = current();
  holds_focus_ = widget != nullptr;
  if (widget == old) return;
  current_ = widget != nullptr ? widget->weak_from_this() : std::weak_ptr<Widget>{};
  if (widget != nullptr) last_rect_ = widget->rect();
  // The old one first, so that a text field hears it has lost the focus before another one gains it.
  if (old != nullptr) old->on_focus_change(false);
  if (widget != nullptr) widget->on_focus_change(true);
}

const Widget* FocusRing::modal_scope() const {
  std::vector<Widget*> all;
  for (const WidgetPtr& root : manager_.widgets()) collect(root.get(), all);
  const auto modal = std::find_if(all.rbegin(), all.rend(), [](const Widget* w) { return w->modal(); });
  return modal != all.rend() ? *modal : nullptr;
}

std::vector<Widget*> FocusRing::targets() const {
  std::vector<Widget*> all;
  for (const WidgetPtr& root : manager_.widgets()) collect(root.get(), all);
  const Widget* const scope = modal_scope();
  std::vector<std::size_t> opaque;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (all[k]->opaque()) opaque.push_back(k);
  }

  std::vector<Widget*> found;
  for (std::size_t k = 0; k < all.size(); ++k) {
    Widget* const widget = all[k];
    if (!widget->focusable() || (scope != nullptr && !is_inside(widget, scope))) continue;
    const float x = centre_x(widget->rect());
    const float y = centre_y(widget->rect());
    const bool hidden = std::any_of(opaque.begin(), opaque.end(), [&](std::size_t above) {
      return above > k && !is_inside(widget, all[above]) && all[above]->rect().contains(x, y);
    });
    if (!hidden) found.push_back(widget);
  }
  sort_in_reading_order(found);
  return found;
}

void FocusRing::reset() {
  current_.reset();
  before_modal_.reset();
  holds_focus_ = false;
  last_rect_.reset();
  space_presses_ = true;
  focus_at_once_ = true;
  fresh_ = true;
}

void FocusRing::enter_modal_scope() {
  if (modal_scope() == nullptr) return;
  const std::vector<Widget*> reachable = targets();
  if (!reachable.empty() && std::find(reachable.begin(), reachable.end(), current()) == reachable.end()) {
    before_modal_ = current_;
    focus(reachable.front());
  }
}

void FocusRing::replace_lost_focus() {
  if (!holds_focus_ || current() != nullptr) return;
  const std::vector<Widget*> reachable = targets();
  const WidgetPtr before = before_modal_.lock();
  before_modal_.reset();
  if (before && std::find(reachable.begin(), reachable.end(), before.get()) != reachable.end()) {
    focus(before.get());
  } else if (!reachable.empty() && last_rect_) {
    focus(nearest(reachable, *last_rect_));
  } else {
    holds_focus_ = false;
  }
}

void FocusRing::settle(bool drawing) {
  // Only a drawing shows the first widget at once: a key that reaches a screen before it was ever drawn is the
  // learner's own first step on it.
  const bool first_drawing = std::exchange(fresh_, false) && drawing;
  if (first_drawing && engine::Window::exists() && engine::Window::instance().keys_in_use()) {
    frame_shown_ = true;
    if (focus_at_once_ && current() == nullptr) {
      const std::vector<Widget*> reachable = targets();
      if (!reachable.empty()) focus(reachable.front());
    }
  }
  enter_modal_scope();
  replace_lost_focus();
}

bool FocusRing::on_event(const engine::Event& event) {
  if (event.type == engine::EventType::MousePress) {
    frame_shown_ = false;
    return false;
  }
  if (event.type != engine::EventType::KeyPress) return false;
  settle(false);
  frame_shown_ = true;
  const bool shift = (event.modifiers & engine::mod::SHIFT) != 0;
  switch (event.key) {
    case engine::key::TAB: return move_in_order(shift ? -1 : 1);
    case engine::key::LEFT: return move_towards(-1, 0);
    case engine::key::RIGHT: return move_towards(1, 0);
    case engine::key::UP: return move_towards(0, 1);
    case engine::key::DOWN: return move_towards(0, -1);
    default: break;
  }
  if (!is_enter(event.key) && !(space_presses_ && is_space(event.key))) return false;
  Widget* const widget = current();
  const std::vector<Widget*> reachable = targets();
  if (widget == nullptr || std::find(reachable.begin(), reachable.end(), widget) == reachable.end()) return false;
  // The press may take the widget off the screen: it stays alive until the press has returned.
  const WidgetPtr keep_alive = widget->shared_from_this();
  return widget->activate();
}

bool FocusRing::move_in_order(int step) {
  const std::vector<Widget*> reachable = targets();
  if (reachable.empty()) return false;
  const auto at = std::find(reachable.begin(), reachable.end(), current());
  const auto count = static_cast<int>(reachable.size());
  int next = step > 0 ? 0 : count - 1;
  if (at != reachable.end()) next = (static_cast<int>(at - reachable.begin()) + step + count) % count;
  focus(reachable[static_cast<std::size_t>(next)]);
  return true;
}

// The nearest widget whose centre lies in the direction (dx, dy), y up; sideways distance counts double, so
// that the arrows keep to a row or a column where there is one.
bool FocusRing::move_towards(int dx, int dy) {
  const std::vector<Widget*> reachable = targets();
  if (reachable.empty()) return false;
  const Widget* const from = current();
  if (from == nullptr) {
    // The first arrow on the screen, or the first after the screen took the focus away: the first widget in
    // reading order, or the one nearest to where the focus was.
    focus(last_rect_ ? nearest(reachable, *last_rect_) : reachable.front());
    return true;
  }
  const engine::FRect origin = from->rect();
  Widget* best = nullptr;
  float best_score = std::numeric_limits<float>::max();
  for (Widget* candidate : reachable) {
    if (candidate == from) continue;
    const float along_x = centre_x(candidate->rect()) - centre_x(origin);
    const float along_y = centre_y(candidate->rect()) - centre_y(origin);
    const float ahead = along_x * static_cast<float>(dx) + along_y * static_cast<float>(dy);
    const float sideways = std::abs(dx != 0 ? along_y : along_x);
    if (ahead < 1) continue;
    const float score = ahead + 2 * sideways;
    if (score < best_score) {
      best_score = score;
      best = candidate;
    }
  }
  if (best != nullptr) focus(best);
  // Without a widget in that direction the focus stays, and the key is used up all the same.
  return true;
}

void FocusRing::draw(engine::Renderer& renderer) {
  settle(true);
  if (!frame_shown_) return;
  const Widget* const widget = current();
  if (widget == nullptr) return;
  renderer.outline_rect(widget->rect(), FOCUS_COLOR, std::max(FOCUS_FRAME_MIN_PIXELS, gd.scale(FOCUS_FRAME_WIDTH)));
}

}  // namespace widgets
