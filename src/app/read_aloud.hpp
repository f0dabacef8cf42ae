#pragma once

#include <memory>

#include "engine/event.hpp"
#include "engine/view.hpp"

namespace app {

// F2 reads the current screen aloud at the game's volume; F2 again, Escape or another screen stop it. Where
// nothing can be read aloud (no voice, no sound output) the first F2 says so in a message box; later ones do
// nothing.
class ReadAloud {
 public:
  ReadAloud() = default;
  ~ReadAloud();
  ReadAloud(const ReadAloud&) = delete;
  ReadAloud& operator=(const ReadAloud&) = delete;

  // Takes F2, and Escape while reading; returns whether the key was taken.
  bool on_key(const engine::Event& event, const engine::ViewPtr& screen);
  // Every frame: plays on, or stops when the screen being read is no longer `current`.
  void follow(const engine::ViewPtr& current);

 private:
  void start(const engine::ViewPtr& screen);
  void tell_once(const char* message);

  std::weak_ptr<engine::View> screen_;  // the screen being read
  bool told_ = false;
};

}  // namespace app
