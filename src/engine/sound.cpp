#include "engine/sound.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <iostream>
#include <string>

#include "engine/quiet_stderr.hpp"
#include "engine/runtime_library.hpp"

namespace engine {
namespace {

enum class Backend { None, Mixer, Recording };

constexpr int CHANNELS = 32;

Backend backend = Backend::None;
bool heard = false;  // a device plays what the mixer mixes, or tests record it
std::vector<SoundLogEntry> sound_log;
std::array<std::atomic<unsigned>, CHANNELS> channel_generation{};

// Runs on the audio thread: only bumps the channel's generation, which ends every handle of that play.
void on_channel_finished(int channel) {
  if (channel >= 0 && channel < CHANNELS) channel_generation[static_cast<std::size_t>(channel)]++;
  // Wakes a frame loop that waits for input, so that a sound queued to follow this one (the next sentence read
  // aloud) starts without waiting for the loop's idle timeout.
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

// The mixer library with the decoders it links (a MIDI synthesiser, tracker and Ogg codecs: some ten libraries)
// is opened with the sound output rather than by the dynamic loader, which would map and relocate all of them
// before the first frame. It stays loaded for the rest of the run.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_ChannelFinished) ChannelFinished = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
};

constexpr const char* MIXER_LIBRARY_FILE = "libSDL2_mixer-2.0.so.0";

// The mixer's functions, or null with `failure` saying why the library cannot be used.
const MixerLibrary* load_mixer(std::string& failure) {
  static const MixerLibrary* loaded = nullptr;
  if (loaded != nullptr) return loaded;
  RuntimeLibrary library(MIXER_LIBRARY_FILE);
  static MixerLibrary mixer;
  library.bind("Mix_OpenAudio", mixer.OpenAudio);
  library.bind("Mix_CloseAudio", mixer.CloseAudio);
  library.bind("Mix_AllocateChannels", mixer.AllocateChannels);
  library.bind("Mix_ChannelFinished", mixer.ChannelFinished);
  library.bind("Mix_LoadWAV_RW", mixer.LoadWAV_RW);
  library.bind("Mix_FreeChunk", mixer.FreeChunk);
  library.bind("Mix_PlayChannelTimed", mixer.PlayChannelTimed);
  library.bind("Mix_Volume", mixer.Volume);
  library.bind("Mix_Pause", mixer.Pause);
  library.bind("Mix_Resume", mixer.Resume);
  library.bind("Mix_HaltChannel", mixer.HaltChannel);
  library.bind("Mix_Playing", mixer.Playing);
  if (!library.usable()) {
    failure = library.failure();
    return nullptr;
  }
  loaded = &mixer;
  return loaded;
}

// Set while the mixer backend is in use.
const MixerLibrary* mix = nullptr;

bool open_mixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

void record(const std::string& action, const std::filesystem::path& file, float volume) {
  sound_log.push_back({action, file.filename().string(), volume});
}

void put_le(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A canonical WAV file of mono 16-bit samples, so that speech made in memory takes the path of every other sound.
std::string wav_bytes(const std::vector<std::int16_t>& samples, int sample_rate) {
  const auto data_size = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  const auto rate = static_cast<std::uint32_t>(sample_rate);
  std::string bytes = "RIFF";
  put_le(bytes, 36 + data_size, 4);
  bytes += "WAVEfmt ";
  put_le(bytes, 16, 4);  // size of the format block
  put_le(bytes, 1, 2);  // PCM
  put_le(bytes, 1, 2);  // one channel
  put_le(bytes, rate, 4);
  put_le(bytes, rate * 2, 4);  // bytes per second
  put_le(bytes, 2, 2);  // bytes per frame
  put_le(bytes, 16, 2);  // bits per sample
  bytes += "data";
  put_le(bytes, data_size, 4);
  for (const std::int16_t sample : samples) put_le(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

}  // namespace

namespace detail {

struct SoundData {
  Mix_Chunk* chunk = nullptr;
  ~SoundData() {
    if (chunk != nullptr && backend == Backend::Mixer) mix->FreeChunk(chunk);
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
    channel = mix->PlayChannelTimed(channel, sound->chunk, 0, -1);
    if (channel < 0) {
      ended = true;
      return;
    }
    generation = channel_generation[static_cast<std::size_t>(channel)];
    mix->Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    if (paused) mix->Pause(channel);
  }
};

}  // namespace detail

namespace {

// Reads a WAV from `source` and closes it; null when it is no readable WAV.
std::shared_ptr<detail::SoundData> load_wav(SDL_RWops* source) {
  if (source == nullptr) return nullptr;
  auto data = std::make_shared<detail::SoundData>();
  if (backend == Backend::Mixer) {
    data->chunk = mix->LoadWAV_RW(source, 1);
    return data->chunk != nullptr ? data : nullptr;
  }
  // The recording backend still checks that the sound is a readable WAV, so tests see what a player hears.
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(source, 1, &format, &buffer, &length) == nullptr) return nullptr;
  SDL_FreeWAV(buffer);
  return data;
}

}  // namespace

namespace audio {

void init(bool record_only) {
  if (backend != Backend::None) return;
  if (record_only) {
    backend = Backend::Recording;
    heard = true;
    return;
  }
  // Without a sound card the default driver fails; the dummy driver keeps the game running silently.
  std::string failure;
  mix = load_mixer(failure);
  if (mix == nullptr) {
    std::cerr << "no sound output (" << failure << "): the game runs without sound\n";
    backend = Backend::Recording;
    return;
  }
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
  mix->AllocateChannels(CHANNELS);
  mix->ChannelFinished(on_channel_finished);
  backend = Backend::Mixer;
  heard = !fell_back;
}

bool has_output() { return heard; }

void shutdown() {
  if (backend == Backend::Mixer) {
    mix->HaltChannel(-1);
    mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  backend = Backend::None;
  heard = false;
}

const std::vector<SoundLogEntry>& log() { return sound_log; }
void clear_log() { sound_log.clear(); }

}  // namespace audio

Sound::Sound(const std::filesystem::path& file) : file_(file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return;
  data_ = load_wav(SDL_RWFromFile(file.string().c_str(), "rb"));
}

Sound Sound::from_samples(const std::vector<std::int16_t>& samples, int sample_rate, const std::string& name) {
  Sound sound;
  sound.file_ = name;
  if (samples.empty() || sample_rate <= 0) return sound;
  const std::string wav = wav_bytes(samples, sample_rate);
  sound.data_ = load_wav(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())));
  return sound;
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
  if (backend == Backend::Mixer) mix->Pause(state_->channel);
  record("pause", state_->file, state_->volume);
}

void Playback::play() {
  if (!state_ || !state_->alive()) return;
  state_->paused = false;
  if (backend == Backend::Mixer) mix->Resume(state_->channel);
  record("resume", state_->file, state_->volume);
}

void Playback::seek_to_start() {
  if (!state_) return;
  // Chunks cannot seek: start again on the same channel, keeping the paused state. An ended play restarts paused
  // at its beginning, so that a following play() replays it.
  if (!state_->alive()) state_->paused = true;
  if (backend == Backend::Mixer && state_->alive()) mix->HaltChannel(state_->channel);
  state_->start();
  record("seek", state_->file, state_->volume);
}

void Playback::stop() {
  if (!state_ || !state_->alive()) return;
  if (backend == Backend::Mixer) mix->HaltChannel(state_->channel);
  state_->ended = true;
  record("stop", state_->file, state_->volume);
}

bool Playback::is_playing() const {
  if (!state_ || !state_->alive() || state_->paused) return false;
  return backend != Backend::Mixer || mix->Playing(state_->channel) != 0;
}

float Playback::volume() const { return state_ ? state_->volume : 0.0f; }

void Playback::set_volume(float volume) {
  if (!state_) return;
  state_->volume = std::clamp(volume, 0.0f, 1.0f);
  if (backend == Backend::Mixer && state_->alive()) {
    mix->Volume(state_->channel, static_cast<int>(std::lround(state_->volume * MIX_MAX_VOLUME)));
  }
  record("volume", state_->file, state_->volume);
}

}  // namespace engine
