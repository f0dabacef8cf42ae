/*
 * Tests engine sound playback and the placement of the user data folder. Audio starts with
 * init(true), under which each playback action is logged with its action and file name, and the
 * fixture clears that log before each test so only the test's own actions show. The path test
 * points HOME and XDG_DATA_HOME at a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/paths.hpp"
#include "engine/sound.hpp"
#include "harness/temp_dir.hpp"

namespace {

// The root comes from the FUNKELWERK_FIXTURES build definition.
const std::filesystem::path kFootstep =
    std::filesystem::path(FUNKELWERK_FIXTURES) / "world" / "res" / "sounds" / "footstep.wav";

class RecordedSound : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::audio::init(true);
    engine::audio::clear_log();
  }
};

TEST_F(RecordedSound, APlaybackPausesResumesRewindsAndClampsItsVolume) {
  const engine::Sound sound(kFootstep);
  ASSERT_TRUE(sound.loaded());
  engine::Playback playback = sound.play(0.4f);
  EXPECT_TRUE(playback.is_playing());
  EXPECT_FLOAT_EQ(playback.volume(), 0.4f);
  playback.pause();
  EXPECT_FALSE(playback.is_playing());
  playback.seek_to_start();
  EXPECT_FALSE(playback.is_playing()) << "rewinding keeps the pause";
  playback.play();
  EXPECT_TRUE(playback.is_playing());
  playback.set_volume(3.0f);
  // A volume above 1 is held at 1, yet a volume action is still logged.
  EXPECT_FLOAT_EQ(playback.volume(), 1.0f);

  std::vector<std::string> actions;
  for (const auto& entry : engine::audio::log()) actions.push_back(entry.action + " " + entry.file);
  // Playing after a pause is logged as resume, not as a second play, and rewinding is logged as
  // seek.
  EXPECT_EQ(actions, (std::vector<std::string>{"play footstep.wav", "pause footstep.wav", "seek footstep.wav",
                                               "resume footstep.wav", "volume footstep.wav"}));
}

TEST_F(RecordedSound, AMissingOrBrokenFileIsSilent) {
  testing_support::TempDir dir;
  testing_support::write_text(dir.path() / "broken.wav", "not a sound");
  // Neither a missing file nor one holding text instead of audio loads; their playbacks stay
  // silent and add nothing to the log.
  for (const auto& file : {dir.path() / "missing.wav", dir.path() / "broken.wav"}) {
    const engine::Sound sound(file);
    EXPECT_FALSE(sound.loaded());
    engine::Playback playback = sound.play(1.0f);
    playback.play();
    EXPECT_FALSE(playback.is_playing());
  }
  EXPECT_TRUE(engine::audio::log().empty());
}

TEST(Paths, TheUserDataFolderFollowsXdgAndTreatsAnEmptyValueAsUnset) {
  testing_support::TempDir home;
  // Values are saved as strings because the setenv calls below may invalidate pointers from
  // getenv.
  const std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* saved_xdg = std::getenv("XDG_DATA_HOME");
  const std::string saved_xdg_value = saved_xdg ? saved_xdg : "";
  setenv("HOME", home.path().c_str(), 1);

  setenv("XDG_DATA_HOME", (home.path() / "xdg").c_str(), 1);
  // Appending an empty element gives the trailing separator that user_data_dir's result carries;
  // the call also creates the folder.
  EXPECT_EQ(engine::user_data_dir("Funkelwerk"), home.path() / "xdg" / "Funkelwerk" / "");
  EXPECT_TRUE(std::filesystem::is_directory(home.path() / "xdg" / "Funkelwerk"));

  // An empty value must fall back to HOME/.local/share just as an unset one does.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(engine::user_data_dir("Funkelwerk"), home.path() / ".local" / "share" / "Funkelwerk" / "");

  setenv("HOME", saved_home.c_str(), 1);
  if (saved_xdg != nullptr) setenv("XDG_DATA_HOME", saved_xdg_value.c_str(), 1);
}

}  // namespace
