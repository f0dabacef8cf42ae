/*
 * Reads screen text aloud through two hooks. The constructor puts a focus callback on ScreenView,
 * which is static, and the destructor clears it and stops the voice; a later ReadAloud replaces an
 * earlier one's callback. on_key remembers the screen each key goes to, and focus reads use that
 * screen. start remembers the screen being read, and follow stops the voice once that screen is
 * not current.
 */
#include "app/read_aloud.hpp"

#include <utility>

#include "engine/keys.hpp"
#include "engine/speech.hpp"
#include "screens/notice_view.hpp"
#include "store/game.hpp"
#include "widgets/screen_view.hpp"

using screens::show_notice;
using store::gd;

namespace app {

namespace speech = engine::speech;

ReadAloud::ReadAloud() {
  // The callback captures this, which is why the destructor has to clear it before the object goes
  // away.
  widgets::ScreenView::on_focus_moved = [this](const widgets::Widget& widget) { on_focus_moved(widget); };
}

ReadAloud::~ReadAloud() {
  widgets::ScreenView::on_focus_moved = nullptr;
  speech::stop();
}

bool ReadAloud::on_key(const engine::Event& event, const engine::ViewPtr& screen) {
  if (event.type != engine::EventType::KeyPress) return false;
  // Every key press records its screen, not only F2, so a focus move made by a key can be read for
  // that screen.
  keyed_screen_ = screen;
  if (event.key == engine::key::F2) {
    // Repeats are taken but do nothing, so holding F2 does not toggle the voice on and off.
    if (event.repeat) return true;
    if (speech::reading()) {
      speech::stop();
    } else if (screen && screen->lets_read_aloud()) {
      const bool whole = (event.modifiers & engine::mod::SHIFT) != 0;
      start(whole ? screen->whole_text_to_read() : screen->text_to_read(), screen, true);
    }
    return true;
  }
  // Escape stops the voice but returns false, so the screen still gets the key.
  if (event.key == engine::key::ESCAPE) speech::stop();
  return false;
}

void ReadAloud::follow(const engine::ViewPtr& current) {
  if (!speech::reading()) return;
  // Locking the weak pointer also catches a screen that was destroyed: the lock then gives null,
  // which differs from any live current screen.
  if (screen_.lock() != current) {
    speech::stop();
    return;
  }
  speech::update();
}

void ReadAloud::start(const std::string& text, const engine::ViewPtr& screen, bool tell_failures) {
  // The volume setting is a percentage: 75 becomes 0.75.
  const float volume = static_cast<float>(gd.get_speech_volume()) / 100.0f;
  switch (speech::read_aloud(text, volume, gd.get_speech_rate())) {
    // Only a started reading remembers its screen; the other outcomes leave screen_ as it was.
    case speech::Start::Reading: screen_ = screen; break;
    case speech::Start::NothingToRead: break;
    case speech::Start::NoSoundOutput:
      if (tell_failures) tell_once("Vorlesen geht hier leider nicht: Dieser Computer kann keinen Ton ausgeben.");
      break;
    case speech::Start::NoVoice:
      if (tell_failures) tell_once("Vorlesen geht hier leider nicht: Auf diesem Computer fehlt die deutsche Stimme.");
      break;
  }
}

void ReadAloud::on_focus_moved(const widgets::Widget& widget) {
  const engine::ViewPtr screen = keyed_screen_.lock();
  // Nothing is read before a key press has named a screen, after that screen is gone, or with the
  // setting off. Focus reads pass false, so their failures stay silent.
  if (!screen || !gd.get_read_on_focus()) return;
  // A new focus cuts off what was read before, as a screen reader does.
  start(widget.spoken_text(), screen, false);
}

void ReadAloud::tell_once(const char* message) {
  // exchange sets the flag and returns its old value, so only the first failure in this object's
  // life shows a message.
  if (std::exchange(told_, true)) return;
  show_notice(message);
}

}  // namespace app
