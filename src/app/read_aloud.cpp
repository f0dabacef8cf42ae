#include "app/read_aloud.hpp"

#include <utility>

#include "engine/keys.hpp"
#include "engine/speech.hpp"
#include "screens/notice_view.hpp"
#include "store/game.hpp"

using screens::show_notice;
using store::gd;

namespace app {

namespace speech = engine::speech;

ReadAloud::~ReadAloud() { speech::stop(); }

bool ReadAloud::on_key(const engine::Event& event, const engine::ViewPtr& screen) {
  if (event.type != engine::EventType::KeyPress) return false;
  if (event.key == engine::key::F2) {
    if (event.repeat) return true;
    if (speech::reading()) {
      speech::stop();
    } else if (screen) {
      start(screen);
    }
    return true;
  }
  // Escape first silences the voice; the screen's own Escape waits for the next press.
  if (event.key == engine::key::ESCAPE && speech::reading()) {
    speech::stop();
    return true;
  }
  return false;
}

void ReadAloud::follow(const engine::ViewPtr& current) {
  if (!speech::reading()) return;
  if (screen_.lock() != current) {
    speech::stop();
    return;
  }
  speech::update();
}

void ReadAloud::start(const engine::ViewPtr& screen) {
  const float volume = static_cast<float>(gd.get_volume()) / 100.0f;
  switch (speech::read_aloud(screen->text_to_read(), volume)) {
    case speech::Start::Reading: screen_ = screen; break;
    case speech::Start::NothingToRead: break;
    case speech::Start::NoSoundOutput:
      tell_once("Vorlesen geht hier leider nicht: Dieser Computer kann keinen Ton ausgeben.");
      break;
    case speech::Start::NoVoice:
      tell_once("Vorlesen geht hier leider nicht: Auf diesem Computer fehlt die deutsche Stimme.");
      break;
  }
}

void ReadAloud::tell_once(const char* message) {
  if (std::exchange(told_, true)) return;
  show_notice(message);
}

}  // namespace app
