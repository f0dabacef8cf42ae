/*
 * Routes events to the widget manager before the view and reports focus changes made by keys. The
 * read-aloud texts come from readable_text.
 */
#include "widgets/screen_view.hpp"

#include "widgets/readable_text.hpp"

namespace widgets {

void ScreenView::dispatch(const engine::Event& event) {
  const Widget* const before = manager.focus().current();
  if (!manager.on_event(event)) engine::View::dispatch(event);
  // Runs before the focus is read again, so the comparison sees the focus as it is after any
  // replacement.
  manager.focus().replace_lost_focus();
  // Only key presses are reported, so focus moved by the mouse is not announced.
  if (event.type != engine::EventType::KeyPress || !on_focus_moved) return;
  const Widget* const now = manager.focus().current();
  if (now != nullptr && now != before) on_focus_moved(*now);
}

std::string ScreenView::text_to_read() const { return readable_text(manager, ReadFrom::InView, work_start()); }

std::string ScreenView::whole_text_to_read() const { return readable_text(manager, ReadFrom::Top); }

}  // namespace widgets
