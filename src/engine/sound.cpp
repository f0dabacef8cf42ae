#include "engine/sound.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

namespace engine {
namespace {

enum class Backend { None, Mixer, Recording };

constexpr int CHANNELS = 32;

Backend backend = Backend::None;
std::vector<SoundLogEntry> sound_log;
std::array<std::atomic<unsigned>, CHANNELS> channel_generation{};

// Runs on the audio thread: only bumps the channel's generation, which ends every handle of that play.
void on_channel_finished(int channel) {
  if (channel >= 0 && channel < CHANNELS) channel_generation[static_cast<std::size_t>(channel)]++;
}

// While an audio driver is tried, the libraries below SDL (ALSA above all) print their complaints straight to the
// process's stderr, several lines on a machine without a sound card. They are silenced for that moment; the game
// says in one line of its own what matters.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

bool open_mixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

void record(const std::string& action, const std::filesystem::path& file, float volume) {
  sound_log.push_back({action, file.filename().string(), volume});
}

}  // namespace

namespace detail {

struct SoundData {
  Mix_Chunk* chunk = nullptr;
  ~SoundData() {
    if (chunk != nullptr && backend == Backend::Mixer) Mix_FreeChunk(chunk);
  }
};

struct PlaybackState {
  std::shared_ptr<SoundData> sound;
  std::filesystem::path file;
  int channel = -1;
  unsigned generation = 0;
  bool paused = false;
  bool ended = false;
  float volume = 1.0f;

  bool alive() const {
    if (ended) return false;
    if (backend != Backend::Mixer) return true;
    return channel >= 0 && channel_generation[static_cast<std::size_t>(channel)] == generation;
  }

  // Starts the chunk on its channel (or any free one) and takes the new generation.
  void start() {
    ended = false;
    if (backend != Backend::Mixer) return;
    channel = Mix_PlayChannel(channel, sound->chunk, 0);
    if (channel < 0) {
      ended = true;
      return;
    }
    generation = channel_generation[static_cast<std::size_t>(channel)];
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    if (paused) Mix_Pause(channel);
  }
};

}  // namespace detail

namespace audio {

void init(bool record_only) {
  if (backend != Backend::None) return;
  if (record_only) {
    backend = Backend::Recording;
    return;
  }
  // Without a sound card the default driver fails; the dummy driver keeps the game running silently.
  std::string failure;
  bool opened = false;
  bool fell_back = false;
  {
    const QuietStderr quiet;
    opened = open_mixer();
    if (!opened) {
      fell_back = true;
      failure = Mix_GetError();
      SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
      opened = open_mixer();
    }
  }
  if (fell_back) std::cerr << "no sound output (" << failure << "): the game runs without sound\n";
  if (!opened) {
    backend = Backend::Recording;
    return;
  }
  Mix_AllocateChannels(CHANNELS);
  Mix_ChannelFinished(on_channel_finished);
  backend = Backend::Mixer;
}

void shutdown() {
  if (backend == Backend::Mixer) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  backend = Backend::None;
}

const std::vector<SoundLogEntry>& log() { return sound_log; }
void clear_log() { sound_log.clear(); }

}  // namespace audio

Sound::Sound(const std::filesystem::path& file) : file_(file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return;
  auto data = std::make_shared<detail::SoundData>();
  if (backend == Backend::Mixer) {
    data->chunk = Mix_LoadWAV(file.string().c_str());
    if (data->chunk == nullptr) return;
  } else {
    // The recording backend still checks that the file is a readable WAV, so tests see what a player hears.
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.string().c_str(), &format, &buffer, &length) == nullptr) return;
    SDL_FreeWAV(buffer);
  }
  data_ = std::move(data);
}

bool Sound::loaded() const { return data_ != nullptr; }

Playback Sound::play(float volume) const {
  if (!data_ || backend == Backend::None) return {};
  auto state = std::make_shared<detail::PlaybackState>();
  state->sound = data_;
  state->file = file_;
  state->volume = std::clamp(volume, 0.0f, 1.0f);
  state->start();
  record("play", file_, state->volume);
  return Playback(std::move(state));
}

void Playback::pause() {
  if (!state_ || !state_->alive()) return;
  state_->paused = true;
  if (backend == Backend::Mixer) Mix_Pause(state_->channel);
  record("pause", state_->file, state_->volume);
}

void Playback::play() {
  if (!state_ || !state_->alive()) return;
  state_->paused = false;
  if (backend == Backend::Mixer) Mix_Resume(state_->channel);
  record("resume", state_->file, state_->volume);
}

void Playback::seek_to_start() {
  if (!state_) return;
  // Chunks cannot seek: start again on the same channel, keeping the paused state. An ended play restarts paused
  // at its beginning, so that a following play() replays it.
  if (!state_->alive()) state_->paused = true;
  if (backend == Backend::Mixer && state_->alive()) Mix_HaltChannel(state_->channel);
  state_->start();
  record("seek", state_->file, state_->volume);
}

bool Playback::is_playing() const {
  if (!state_ || !state_->alive() || state_->paused) return false;
  return backend != Backend::Mixer || Mix_Playing(state_->channel) != 0;
}

float Playback::volume() const { return state_ ? state_->volume : 0.0f; }

void Playback::set_volume(float volume) {
  if (!state_) return;
  state_->volume = std::clamp(volume, 0.0f, 1.0f);
  if (backend == Backend::Mixer && state_->alive()) {
    Mix_Volume(state_->channel, static_cast<int>(std::lround(state_->volume * MIX_MAX_VOLUME)));
  }
  record("volume", state_->file, state_->volume);
}

}  // namespace engine
