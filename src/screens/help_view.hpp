#pragma once

#include <string>
#include <vector>

#include "content/media.hpp"
#include "content/page.hpp"
#include "engine/view.hpp"
#include "widgets/screen_view.hpp"

namespace widgets {
struct ClickEvent;
}

namespace screens {

// Shows one page file: title, scrollable text and a column of media buttons. Escape returns to the opener, or,
// in the program-ending form used for the diploma, closes the window.
class HelpView : public widgets::ScreenView {
 public:
  // `filename` is a bare name in "res/data"; an absent file shows an empty page.
  HelpView(const std::string& filename, engine::ViewPtr parent, bool exit_program = false);
  // A page that the opener has read already.
  HelpView(content::Page page, engine::ViewPtr parent, bool exit_program = false);

  void create_ui();
  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;
  void on_key_press(int key, int modifiers) override;
  void on_media_click(const widgets::ClickEvent& event);

  engine::ViewPtr parent;
  bool exit_program = false;
  std::string titel;
  std::vector<std::string> text;
  std::vector<content::Media> medias;
};

// Opens the page `filename` over `opener` and returns to it on Escape.
void show_help(const std::string& filename, const engine::ViewPtr& opener);

}  // namespace screens
