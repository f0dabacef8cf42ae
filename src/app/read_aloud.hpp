#pragma once

#include <memory>
#include <string>

#include "engine/event.hpp"
#include "engine/view.hpp"

namespace widgets {
class Widget;
}

namespace app {

// F2 reads what the learner works on in the current screen, Shift+F2 the whole screen, at the player's speech
// volume and pace; F2 again, Escape (which still does what it does on the screen) or another screen stop it.
// With the player's "read on focus" setting, each widget that the keys move the focus onto is read as well.
// Where nothing can be read aloud (no voice, no sound output) the first F2 says so in a message box; later ones
// do nothing.
class ReadAloud {
 public:
  ReadAloud();
  ~ReadAloud();
  ReadAloud(const ReadAloud&) = delete;
  ReadAloud& operator=(const ReadAloud&) = delete;

  // Takes F2; returns whether the key was taken. Escape stops the voice and goes on to the screen.
  bool on_key(const engine::Event& event, const engine::ViewPtr& screen);
  // Every frame: plays on, or stops when the screen being read is no longer `current`.
  void follow(const engine::ViewPtr& current);

 private:
  void start(const std::string& text, const engine::ViewPtr& screen, bool tell_failures);
  void on_focus_moved(const widgets::Widget& widget);
  void tell_once(const char* message);

  std::weak_ptr<engine::View> screen_;         // the screen being read
  std::weak_ptr<engine::View> keyed_screen_;  // the screen the last key went to
  bool told_ = false;
};

}  // namespace app
