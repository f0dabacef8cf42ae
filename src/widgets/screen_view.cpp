#include "widgets/screen_view.hpp"

#include "widgets/readable_text.hpp"

namespace widgets {

void ScreenView::dispatch(const engine::Event& event) {
  if (manager.on_event(event)) return;
  engine::View::dispatch(event);
}

std::string ScreenView::text_to_read() const { return readable_text(manager); }

}  // namespace widgets
