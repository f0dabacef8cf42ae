/*
 * Offers each event to the widget manager first; the base view gets it only when on_event returns
 * false.
 */
#include "gui/screen_view.hpp"

namespace gui {

void ScreenView::dispatch(const engine::Event& event) {
  if (manager.on_event(event)) return;
  engine::View::dispatch(event);
}

}  // namespace gui
