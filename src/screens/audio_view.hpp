#pragma once

#include <memory>
#include <optional>

#include "content/media.hpp"
#include "engine/sound.hpp"
#include "engine/sprite.hpp"
#include "engine/view.hpp"
#include "widgets/screen_view.hpp"

namespace screens {

// Plays one audio medium, with its illustration when there is one. Space pauses and resumes, zero rewinds, the
// arrow keys change this playback's loudness. The screen can be left with Escape only while the sound is not
// playing, so that a talk is not cut off by accident.
class AudioView : public widgets::ScreenView {
 public:
  AudioView(content::Media media, engine::ViewPtr parent);

  // Builds the screen and starts the playback.
  void create_ui();
  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;
  void on_key_press(int key, int modifiers) override;

  content::Media media;
  engine::ViewPtr parent;
  std::optional<engine::Sound> sound;           // none when the sound file is missing or unreadable
  std::optional<engine::Playback> media_player;
  // No key but the sound's own acts while it plays: F2 waits too.
  bool lets_read_aloud() const override { return !(media_player && media_player->is_playing()); }
  std::shared_ptr<engine::Sprite> sprite;       // the illustration, if any

 private:
  // Handles the keys that act on a loaded sound; true when the key may not go further.
  bool on_sound_key(int key);
  void change_volume(float step);
};

}  // namespace screens
