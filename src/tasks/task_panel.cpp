#include "tasks/task_panel.hpp"

#include "const.hpp"
#include "store/game.hpp"
#include "widgets/space.hpp"

using store::gd;
using widgets::AttributedText;

namespace tasks {

namespace {

// Design units: the panel's lower-left corner and size.
constexpr int PANEL_X = 20;
constexpr int PANEL_Y = 20;
constexpr int PANEL_WIDTH = 400;
constexpr int PANEL_HEIGHT = TaskPanel::TOP - PANEL_Y;

// The almond ground behind the text; it takes mouse presses and releases inside it, after the text has seen them.
class CoveringGround : public widgets::Space {
 public:
  explicit CoveringGround(widgets::WidgetPtr text) : widgets::Space(std::move(text), ALMOND) {}

  bool on_event(const engine::Event& event) override {
    const bool handled = widgets::Space::on_event(event);
    const bool click = event.type == engine::EventType::MousePress || event.type == engine::EventType::MouseRelease;
    return handled || (click && rect().contains(event.x, event.y));
  }
};

}  // namespace

void TaskPanel::show(widgets::UIManager& manager, const std::vector<std::string>& paragraphs) {
  remove(manager);
  text_ = std::make_shared<AttributedText>(gd.scale(PANEL_X), gd.scale(PANEL_Y), gd.scale(PANEL_WIDTH),
                                           gd.scale(PANEL_HEIGHT), paragraphs);
  frame_ = std::make_shared<CoveringGround>(text_);
  manager.add(frame_);
  manager.trigger_render();
}

void TaskPanel::remove(widgets::UIManager& manager) {
  if (frame_ == nullptr) return;
  manager.remove(frame_.get());
  frame_.reset();
  text_.reset();
  manager.trigger_render();
}

}  // namespace tasks
