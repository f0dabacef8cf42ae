/*
 * Shows a message in one of three ways. If a NoticeView is already showing, the message is
 * appended to it. If a screen view with its own widgets is showing, the box is added to that
 * screen. Otherwise the message goes into a new NoticeView over the current view. A NoticeView
 * draws its parent beneath its boxes and shows the parent again once no widgets are left.
 */
#include "screens/notice_view.hpp"

#include <memory>

#include "screens/screen_host.hpp"
#include "widgets/message_box.hpp"

using widgets::MessageBox;
using widgets::MessageBoxEvent;

namespace screens {

void show_notice(const std::string& message) {
  ScreenHost& window = ScreenHost::get();
  const engine::ViewPtr current = window.current_view();
  if (auto* notices = dynamic_cast<NoticeView*>(current.get())) {
    notices->add_message(message);
  } else if (auto* screen = dynamic_cast<widgets::ScreenView*>(current.get())) {
    screen->ui().add(std::make_shared<MessageBox>(message));
  } else {
    auto view = std::make_shared<NoticeView>(current);
    view->add_message(message);
    window.show_view(view);
  }
}

NoticeView::NoticeView(engine::ViewPtr parent) : parent_(std::move(parent)) {}

void NoticeView::add_message(const std::string& message) {
  manager.add(std::make_shared<MessageBox>(message, std::vector<std::string>{"Ok"}, [this](const MessageBoxEvent&) {
    // The way back to the parent is taken only when the manager holds no widgets, so a box closed
    // while others remain keeps the NoticeView in place.
    if (manager.widgets().empty() && parent_) ScreenHost::get().show_view(parent_);
  }));
}

void NoticeView::on_show_view() { manager.enable(); }
void NoticeView::on_hide_view() { manager.disable(); }

void NoticeView::on_draw() {
  // The screen beneath stays in sight, standing still, so the learner knows where the game goes on.
  if (parent_) parent_->on_draw();
  // The viewport is reset after the parent has drawn, since the parent's drawing may leave a
  // different one set.
  ScreenHost::get().renderer().reset_viewport();
  manager.draw(ScreenHost::get().renderer());
}

}  // namespace screens
