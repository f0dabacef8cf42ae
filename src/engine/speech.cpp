#include "engine/speech.hpp"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/quiet_stderr.hpp"
#include "engine/runtime_library.hpp"
#include "engine/sound.hpp"
#include "engine/speech_text.hpp"

namespace engine::speech {

namespace {

constexpr const char* VOICE = "de";
// How much sound the synthesiser makes between two calls of the collector, which is also how soon it notices that
// a reading was stopped.
constexpr int BUFFER_MILLISECONDS = 100;

using Samples = std::vector<std::int16_t>;

// What one synthesis collects; the synthesiser hands it to the collector with every buffer.
struct Collection {
  Samples samples;
  const std::atomic<bool>* cancelled = nullptr;
};

int collect(short* wav, int count, espeak_EVENT* events) {
  auto* collection = static_cast<Collection*>(events->user_data);
  if (wav != nullptr && count > 0) collection->samples.insert(collection->samples.end(), wav, wav + count);
  return collection->cancelled->load() ? 1 : 0;  // anything but 0 ends the synthesis
}

// The synthesiser's library is opened on the first reading, with the synthesiser, rather than at start.
constexpr const char* SPEECH_LIBRARY_FILE = "libespeak-ng.so.1";

struct SpeechLibrary {
  decltype(&espeak_Initialize) Initialize = nullptr;
  decltype(&espeak_SetVoiceByName) SetVoiceByName = nullptr;
  decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
  decltype(&espeak_SetParameter) SetParameter = nullptr;
  decltype(&espeak_Synth) Synth = nullptr;
};

// The library's functions, or null when it cannot be used (said once on stderr); tried once per run.
const SpeechLibrary* speech_library() {
  static const SpeechLibrary* const loaded = []() -> const SpeechLibrary* {
    RuntimeLibrary library(SPEECH_LIBRARY_FILE);
    static SpeechLibrary functions;
    library.bind("espeak_Initialize", functions.Initialize);
    library.bind("espeak_SetVoiceByName", functions.SetVoiceByName);
    library.bind("espeak_SetSynthCallback", functions.SetSynthCallback);
    library.bind("espeak_SetParameter", functions.SetParameter);
    library.bind("espeak_Synth", functions.Synth);
    if (library.usable()) return &functions;
    std::cerr << "no speech synthesiser (" << library.failure() << "): F2 reads nothing\n";
    return nullptr;
  }();
  return loaded;
}

// Whether `folder` holds the synthesiser's data with the German voice, as the synthesiser looks for it: in its
// "espeak-ng-data" subfolder, or in the folder itself.
bool holds_voice(const std::filesystem::path& folder) {
  std::error_code error;
  const auto nested = folder / "espeak-ng-data";
  const auto data = std::filesystem::is_directory(nested, error) ? nested : folder;
  return std::filesystem::is_regular_file(data / "phontab", error) &&
         std::filesystem::is_regular_file(data / "de_dict", error);
}

// The synthesiser exists once per process and is loaded on the first reading, so that no start-up pays for it.
// espeak-ng cannot be released and loaded again (its second release never returns), so it is never released: a
// new data folder is loaded over the old one, and a folder without the voice is refused before the synthesiser
// sees it. Only one thread at a time synthesises.
class Synthesiser {
 public:
  // Whether the German voice is ready, loading it if need be. A failure is said on stderr once per folder.
  bool ready(const std::filesystem::path& folder) {
    if (!folder.empty() && !holds_voice(folder)) return refuse(folder);
    if (loaded_ && folder == folder_) return sample_rate_ > 0;
    library_ = speech_library();
    if (library_ == nullptr) return false;
    loaded_ = true;
    folder_ = folder;
    const std::string path = folder.string();
    {
      const QuietStderr quiet;  // the library's own lines would repeat ours
      sample_rate_ = library_->Initialize(AUDIO_OUTPUT_SYNCHRONOUS, BUFFER_MILLISECONDS,
                                       path.empty() ? nullptr : path.c_str(), espeakINITIALIZE_DONT_EXIT);
      if (sample_rate_ > 0 && library_->SetVoiceByName(VOICE) != EE_OK) sample_rate_ = 0;
    }
    if (sample_rate_ <= 0) return refuse(folder);
    library_->SetSynthCallback(collect);
    return true;
  }

  // Only between readings: no synthesis may run meanwhile.
  void set_pace(int words_per_minute) const { library_->SetParameter(espeakRATE, words_per_minute, 0); }

  int sample_rate() const { return sample_rate_; }

  Samples synthesise(const std::string& text, const std::atomic<bool>& cancelled) const {
    Collection collection{{}, &cancelled};
    library_->Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &collection);
    return std::move(collection.samples);
  }

 private:
  bool refuse(const std::filesystem::path& folder) {
    if (refused_ != folder) {
      std::cerr << "no German voice for reading aloud (speech data in "
                << (folder.empty() ? std::string("the system's folder") : folder.string()) << "): F2 reads nothing\n";
    }
    refused_ = folder;
    return false;
  }

  const SpeechLibrary* library_ = nullptr;
  bool loaded_ = false;
  std::filesystem::path folder_;
  std::optional<std::filesystem::path> refused_;
  int sample_rate_ = 0;
};

// One text being read: the piece that plays, the pieces synthesised ahead, and the thread that makes them.
class Reading {
 public:
  Reading(const Synthesiser& synthesiser, std::vector<std::string> pieces, float volume)
      : synthesiser_(synthesiser), volume_(volume) {
    play(synthesiser_.synthesise(pieces.front(), cancelled_));
    pieces.erase(pieces.begin());
    worker_ = std::thread([this, rest = std::move(pieces)] { synthesise(rest); });
  }

  ~Reading() {
    cancelled_ = true;
    playing_.stop();
    worker_.join();
  }

  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

  // Plays the next piece once the current one has ended; false when nothing is left to play.
  bool go_on() {
    if (playing_.is_playing()) return true;
    std::optional<Samples> next;
    {
      const std::lock_guard lock(mutex_);
      if (ahead_.empty()) return !synthesised_;
      next = std::move(ahead_.front());
      ahead_.pop_front();
    }
    play(*next);
    return true;
  }

 private:
  void play(const Samples& samples) {
    playing_ = Sound::from_samples(samples, synthesiser_.sample_rate(), std::string(SOUND_NAME)).play(volume_);
  }

  void synthesise(const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) {
      if (cancelled_) break;
      Samples samples = synthesiser_.synthesise(piece, cancelled_);
      const std::lock_guard lock(mutex_);
      ahead_.push_back(std::move(samples));
    }
    const std::lock_guard lock(mutex_);
    synthesised_ = true;
  }

  const Synthesiser& synthesiser_;
  const float volume_;
  Playback playing_;
  std::atomic<bool> cancelled_{false};
  std::mutex mutex_;
  std::deque<Samples> ahead_;
  bool synthesised_ = false;
  std::thread worker_;
};

// In this order, so that a reading ends before the synthesiser it uses goes.
Synthesiser synthesiser;
std::unique_ptr<Reading> current;
std::vector<std::string> last_pieces;
int last_pace = NORMAL_WORDS_PER_MINUTE;
std::optional<std::filesystem::path> chosen_folder;

std::filesystem::path voice_folder() {
  if (chosen_folder) return *chosen_folder;
  const char* from_environment = std::getenv("FUNKELWERK_VOICE_DATA");
  return from_environment != nullptr ? std::filesystem::path(from_environment) : std::filesystem::path();
}

}  // namespace

int words_per_minute(int rate_percent) {
  const long long pace = static_cast<long long>(NORMAL_WORDS_PER_MINUTE) * rate_percent / 100;
  return static_cast<int>(std::clamp<long long>(pace, SLOWEST_WORDS_PER_MINUTE, FASTEST_WORDS_PER_MINUTE));
}

Start read_aloud(std::string_view text, float volume, int rate_percent) {
  stop();
  std::vector<std::string> pieces = speech_pieces(spoken_form(text));
  if (pieces.empty()) return Start::NothingToRead;
  if (!audio::has_output()) return Start::NoSoundOutput;
  if (!synthesiser.ready(voice_folder())) return Start::NoVoice;
  last_pieces = pieces;
  last_pace = words_per_minute(rate_percent);
  synthesiser.set_pace(last_pace);
  current = std::make_unique<Reading>(synthesiser, std::move(pieces), volume);
  return Start::Reading;
}

void stop() { current.reset(); }

bool reading() { return current != nullptr; }

void update() {
  if (current && !current->go_on()) current.reset();
}

const std::vector<std::string>& handed_over() { return last_pieces; }

int last_words_per_minute() { return last_pace; }

void set_voice_folder(const std::filesystem::path& folder) { chosen_folder = folder; }

}  // namespace engine::speech
