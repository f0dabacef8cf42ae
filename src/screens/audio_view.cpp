#include "screens/audio_view.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>

#include "const.hpp"
#include "content/catalogue.hpp"
#include "engine/keys.hpp"
#include "engine/renderer.hpp"
#include "engine/window.hpp"
#include "screens/media_picture.hpp"
#include "screens/screen_layout.hpp"
#include "store/game.hpp"
#include "widgets/attributed_text.hpp"
#include "widgets/sprite_widget.hpp"

using content::Media;
using store::gd;
using widgets::AttributedText;

namespace screens {

namespace {

namespace key = engine::key;

engine::Window& window() { return engine::Window::instance(); }

bool is_one_of(int key, std::initializer_list<int> keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool is_file(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

const std::vector<std::string> INSTRUCTIONS{
    "Die Ausgabe kann mit der <i><b>Leertaste</b></i> pausiert werden. Mit der Taste <i><b>Null</b></i> beginnt "
    "das Gespräch von vorne.",
    "Mit den <i><b>Pfeiltasten</b></i> kann die Lautstärke angepasst werden.",
};

std::vector<std::string> recording_missing(const std::string& file_name) {
  return {"<b>Die Aufnahme „" + file_name + "“ fehlt oder kann nicht abgespielt werden.</b> Darum ist hier "
          "nichts zu hören.",
          "Mit der Taste <i><b>Esc</b></i> geht es zurück."};
}

constexpr float VOLUME_STEP = 0.1f;
// Volumes are compared with a little slack: tenths are not exact in binary, and 0.9 + 0.1 must count as full.
constexpr float VOLUME_SLACK = 1e-4f;

}  // namespace

AudioView::AudioView(Media media_, engine::ViewPtr parent_) : media(std::move(media_)), parent(std::move(parent_)) {
  create_ui();
}

void AudioView::create_ui() {
  manager.clear();
  manager.add(title_bar(media.title));

  sprite.reset();
  if (!media.illustration.empty()) {
    // Kept in its proportions, as a still picture of the image view is.
    const engine::FRect area = design_rect(20, 120, 1240, 520);
    const engine::Texture picture = load_media_picture(media.illustration);
    if (picture.empty()) {
      manager.add(missing_picture(media.illustration, area));
    } else {
      sprite = std::make_shared<engine::Sprite>(picture);
      manager.add(std::make_shared<widgets::SpriteWidget>(fit_centred(picture, area), sprite));
    }
  }

  sound.reset();
  media_player.reset();
  const auto sound_file = content::file_path(content::Folder::sounds, media.filename);
  const bool missing = media.filename.empty() || !is_file(sound_file);
  if (!missing) {
    engine::Sound loaded(sound_file);
    if (loaded.loaded()) sound = std::move(loaded);
  }
  // Without its recording the page says so instead of how to control a playback that never starts.
  if (!sound) report_unusable_media(content::Folder::sounds, media.filename, missing);
  manager.add(std::make_shared<AttributedText>(gd.scale(20), gd.scale(20), gd.scale(1240), gd.scale(80),
                                               sound ? INSTRUCTIONS : recording_missing(media.filename)));
  if (sound) media_player = sound->play(static_cast<float>(gd.get_volume()) / 100.0f);
}

void AudioView::on_show_view() {
  manager.enable();
  window().set_background_color(ALMOND);
  window().renderer().reset_viewport();
}

void AudioView::on_hide_view() { manager.disable(); }

void AudioView::on_draw() {
  window().clear();
  manager.draw(window().renderer());
}

void AudioView::on_key_press(int key, int /*modifiers*/) {
  if (sound && media_player && on_sound_key(key)) return;
  if (key == key::ESCAPE) window().show_view(parent);
}

bool AudioView::on_sound_key(int key) {
  engine::Playback& player = *media_player;
  if (key == key::NUM_0 || key == key::KP_0) player.seek_to_start();

  if (player.is_playing()) {
    if (key == key::SPACE) {
      player.pause();
    } else if (is_one_of(key, {key::UP, key::RIGHT, key::KP_8, key::KP_6})) {
      if (player.volume() < 1.0f - VOLUME_SLACK) change_volume(VOLUME_STEP);
    } else if (is_one_of(key, {key::DOWN, key::LEFT, key::KP_2, key::KP_4})) {
      if (player.volume() > VOLUME_STEP + VOLUME_SLACK) change_volume(-VOLUME_STEP);
    }
    return true;
  }

  if (key == key::SPACE) {
    player.play();
    // A sound that has run to its end cannot resume: Space then plays it again from the start.
    if (!player.is_playing()) {
      player.seek_to_start();
      player.play();
    }
  }
  return false;
}

void AudioView::change_volume(float step) {
  // Rounded to thousandths, so that repeated steps of a tenth do not drift away from 0.1 and 1.0.
  media_player->set_volume(std::round((media_player->volume() + step) * 1000.0f) / 1000.0f);
}

}  // namespace screens
