#include "widgets/screen_view.hpp"

namespace widgets {

void ScreenView::dispatch(const engine::Event& event) {
  if (manager.on_event(event)) return;
  engine::View::dispatch(event);
}

}  // namespace widgets
