#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::speech {

// Reading aloud in German: text is synthesised in memory, a piece at a time, and played through the sound
// output. The first piece is synthesised at once and plays while the rest is made in the background; each
// following piece starts when the one before has ended (see update).

enum class Start {
  Reading,
  NothingToRead,  // the text holds no word
  NoSoundOutput,  // the game runs silently
  NoVoice,        // the synthesiser or its German voice could not be loaded
};

// How fast the voice speaks: NORMAL_WORDS_PER_MINUTE at 100 percent, a little slower than the synthesiser's 175
// for young listeners; the synthesiser's range bounds the rest.
inline constexpr int NORMAL_WORDS_PER_MINUTE = 150;
inline constexpr int SLOWEST_WORDS_PER_MINUTE = 80;
inline constexpr int FASTEST_WORDS_PER_MINUTE = 450;
int words_per_minute(int rate_percent);

// Stops what is being read and starts reading `text` (as the screen shows it) at `volume`, 0.0 to 1.0, and at
// `rate_percent` of the normal pace.
Start read_aloud(std::string_view text, float volume, int rate_percent = 100);
void stop();
bool reading();
// Plays the next piece once the one before has ended; called every frame.
void update();

// The pieces handed to the synthesiser by the last read_aloud, in the form it was given (numbers spelled out).
const std::vector<std::string>& handed_over();
// The pace of the last read_aloud that started reading, in words per minute.
int last_words_per_minute();

// The folder of the synthesiser's data ("espeak-ng-data"); empty means the system's. Without a setting the
// environment variable FUNKELWERK_VOICE_DATA names it.
void set_voice_folder(const std::filesystem::path& folder);

// The name that plays of speech carry in the sound log.
inline constexpr std::string_view SOUND_NAME = "vorlesen";

}  // namespace engine::speech
