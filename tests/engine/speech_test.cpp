/*
 * Tests German speech output in layers. spoken_form rewrites numbers the way a reader says them,
 * and speech_pieces cuts text into sentences and lines with a short first piece. read_aloud plays
 * the first piece and hands all pieces over, and words_per_minute turns a pace percentage into a
 * clamped rate. The Speech fixture records audio actions and keeps those on the speech sound's
 * name; after each test it stops speech and restores the default voice folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sound.hpp"
#include "engine/speech.hpp"
#include "engine/speech_text.hpp"
#include "harness/temp_dir.hpp"

namespace {

TEST(SpokenForm, NumbersAreWrittenOutAsAGermanReaderSaysThem) {
  // The cases expect a point before groups of three digits to be dropped as a thousands mark. A
  // single comma or point between digits is read as Komma, and the digits after it are read one by
  // one. Dates and runs such as 1,2,3 keep their form.
  const struct {
    std::string shown, spoken;
  } cases[] = {
      {"1,5 A", "1 Komma 5 A"},
      {"0,25", "0 Komma 2 5"},  // each digit after the comma on its own
      {"R = 2.5 Ohm", "R = 2 Komma 5 Ohm"},  // a computed value is drawn with a point
      {"1.500 mA", "1500 mA"},
      {"1.000.000,75", "1000000 Komma 7 5"},
      {"Es sind 230 Volt. Dann 12.", "Es sind 230 Volt. Dann 12."},
      {"Aufzählung 1, 2, 3", "Aufzählung 1, 2, 3"},
      {"am 1.5.2024", "am 1.5.2024"},  // a date stays as written
      {"1,2,3", "1,2,3"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::spoken_form(c.shown), c.spoken) << c.shown;
}

TEST(SpeechPieces, SentencesAndLinesAreCutAndTheFirstPieceIsShort) {
  // Sentences ending in a point, question mark, exclamation mark or colon each become a piece, as
  // does each line; blank lines and lines holding only dots give none.
  EXPECT_EQ(engine::speech_pieces("Titel\n\n\nEins ist gut. Zwei? Ja! Drei: vier\n ... \n"),
            (std::vector<std::string>{"Titel", "Eins ist gut.", "Zwei?", "Ja!", "Drei:", "vier"}));
  EXPECT_TRUE(engine::speech_pieces(" \n ... \n").empty());

  const std::string long_sentence =
      "Ein Strom fließt durch den Draht, wenn eine Spannung anliegt und der Kreis geschlossen ist und bleibt.";
  const auto pieces = engine::speech_pieces(long_sentence);
  ASSERT_EQ(pieces.size(), 2u);
  // A comma within the first words ends the first piece early, and the rest of the sentence
  // follows as one piece.
  EXPECT_EQ(pieces[0], "Ein Strom fließt durch den Draht,") << "cut at the comma within the first words";
  EXPECT_EQ(pieces[1], "wenn eine Spannung anliegt und der Kreis geschlossen ist und bleibt.");

  std::string no_comma;
  for (int i = 0; i < 30; ++i) no_comma += "Wort ";
  // Without a comma, the first piece is the first FIRST_PIECE_WORDS words: each "Wort " is 5
  // characters, and the final space is dropped.
  EXPECT_EQ(engine::speech_pieces(no_comma).front(), no_comma.substr(0, 5 * engine::FIRST_PIECE_WORDS - 1));
}

class Speech : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::audio::init(true);
    engine::audio::clear_log();
  }
  void TearDown() override {
    // Speech may still be playing, and the empty path restores the default voice folder so later
    // tests are unaffected.
    engine::speech::stop();
    engine::speech::set_voice_folder({});
  }

  std::vector<std::string> speech_actions() const {
    std::vector<std::string> actions;
    for (const auto& entry : engine::audio::log()) {
      // Only entries for the speech sound count, so other sounds in the log do not disturb the
      // expectations.
      if (entry.file == engine::speech::SOUND_NAME) actions.push_back(entry.action);
    }
    return actions;
  }
};

TEST_F(Speech, TheFirstPiecePlaysAtOnceAndTheRestFollowsUntilStopped) {
  using engine::speech::Start;
  // Text of only whitespace is rejected before anything plays.
  EXPECT_EQ(engine::speech::read_aloud(" \n", 0.5f), Start::NothingToRead);
  EXPECT_TRUE(speech_actions().empty());

  ASSERT_EQ(engine::speech::read_aloud("Die Lampe leuchtet. Sie braucht 1,5 Volt.", 0.5f), Start::Reading);
  // The handed-over pieces are already in spoken form, so 1,5 arrives as 1 Komma 5.
  EXPECT_EQ(engine::speech::handed_over(),
            (std::vector<std::string>{"Die Lampe leuchtet.", "Sie braucht 1 Komma 5 Volt."}));
  EXPECT_EQ(speech_actions(), (std::vector<std::string>{"play"})) << "the first sentence plays before F2 returns";
  // The volume given to read_aloud reaches the playback of the first piece.
  EXPECT_FLOAT_EQ(engine::audio::log().back().volume, 0.5f);
  EXPECT_TRUE(engine::speech::reading());

  engine::speech::stop();
  EXPECT_FALSE(engine::speech::reading());
  // Stopping ends reading and logs a stop on the speech sound.
  EXPECT_EQ(speech_actions(), (std::vector<std::string>{"play", "stop"}));
}

TEST_F(Speech, WithoutItsDataTheVoiceIsMissingAndNothingPlays) {
  const testing_support::TempDir empty;
  // An empty folder lacks the voice data, so read_aloud reports NoVoice and plays nothing.
  engine::speech::set_voice_folder(empty.path());
  EXPECT_EQ(engine::speech::read_aloud("Hallo.", 1.0f), engine::speech::Start::NoVoice);
  EXPECT_FALSE(engine::speech::reading());
  EXPECT_TRUE(speech_actions().empty());

  engine::speech::set_voice_folder({});
  // Restoring the default folder makes the voice usable again within the same process.
  EXPECT_EQ(engine::speech::read_aloud("Hallo.", 1.0f), engine::speech::Start::Reading) << "the voice comes back";
}

TEST(SpeechPace, APercentageOfTheNormalPaceWithinTheSynthesisersRange) {
  const struct {
    int percent, words_per_minute;
  } cases[] = {{100, 150}, {200, 300}, {60, 90}, {50, 80}, {0, 80}, {400, 450}, {2000000000, 450}};
  for (const auto& c : cases) EXPECT_EQ(engine::speech::words_per_minute(c.percent), c.words_per_minute) << c.percent;
}

TEST(SoundFromSamples, SamplesMadeInMemoryPlayLikeAFile) {
  engine::audio::init(true);
  engine::audio::clear_log();
  // 2205 samples at 22050 Hz last a tenth of a second.
  const std::vector<std::int16_t> samples(2205, 1000);
  const engine::Sound sound = engine::Sound::from_samples(samples, 22050, "ton");
  ASSERT_TRUE(sound.loaded());
  sound.play(0.3f).stop();
  // Play and stop log exactly two entries, under the name given to from_samples rather than a file
  // path.
  ASSERT_EQ(engine::audio::log().size(), 2u);
  EXPECT_EQ(engine::audio::log()[0].file, "ton");
  // An empty sample vector gives a sound that does not load.
  EXPECT_FALSE(engine::Sound::from_samples({}, 22050, "leer").loaded());
}

}  // namespace
