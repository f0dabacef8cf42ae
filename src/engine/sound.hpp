#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct SoundData;
struct PlaybackState;
}  // namespace detail

// One running play of a sound. A handle outlives its play: once the sound has ended (or its channel was taken
// by another play) the handle reports not playing and ignores further calls except `play`, which is then a no-op.
class Playback {
 public:
  Playback() = default;
  void pause();
  void play();  // resumes a paused playback
  void seek_to_start();
  // Ends the play for good.
  void stop();
  bool is_playing() const;
  float volume() const;
  void set_volume(float volume);

 private:
  friend class Sound;
  explicit Playback(std::shared_ptr<detail::PlaybackState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::PlaybackState> state_;
};

// A WAV sound. A missing or unreadable file gives a silent sound (its playbacks are never playing).
class Sound {
 public:
  Sound() = default;
  explicit Sound(const std::filesystem::path& file);
  // Mono 16-bit samples made in memory; `name` stands for the file name in the log.
  static Sound from_samples(const std::vector<std::int16_t>& samples, int sample_rate, const std::string& name);
  // volume 0.0 to 1.0
  Playback play(float volume = 1.0f) const;
  bool loaded() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::shared_ptr<detail::SoundData> data_;
};

// What the silent backend records, for tests: one entry per call.
struct SoundLogEntry {
  std::string action;  // "play", "pause", "resume", "seek", "stop", "volume"
  std::string file;    // file name only
  float volume = 0;
};

namespace audio {

// Opens the audio device; without a usable device falls back to a silent output. `record` selects the silent
// recording backend that tests use.
void init(bool record);
// Whether sounds can be heard: false when no device could be opened and the game runs silently. The recording
// backend counts as an output, so that tests see what a player would hear.
bool has_output();
void shutdown();
const std::vector<SoundLogEntry>& log();
void clear_log();

}  // namespace audio

}  // namespace engine
