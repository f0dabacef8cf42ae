/*
 * Tests the audio view that a help page opens from a media button. play() stores the player's
 * volume, shows the page and clicks a label; the helpers then read what followed from the
 * harness's sound log and the view's widgets. actions() turns each logged sound call into its
 * action and volume in percent and empties the log, so each call sees only what happened since the
 * previous one. The cases cover the starting volume and picture layout, stepping the volume with
 * arrow and keypad keys, rewinding with zero, and missing sound or picture files recorded as
 * faults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/fault.hpp"
#include "engine/keys.hpp"
#include "screens/audio_view.hpp"
#include "screens/help_view.hpp"
#include "screens/pages_fixture.hpp"
#include "screens/start_view.hpp"
#include "store/game.hpp"
#include "widgets/attributed_text.hpp"
#include "widgets/sprite_widget.hpp"

using screens::AudioView;
using screens::HelpView;
using store::gd;

namespace {

using namespace testing_support;
namespace key = engine::key;

class Audio : public ::testing::Test {
 protected:
  // Each test gets a fresh harness on the pages content root.
  Harness harness{pages_root()};
  HelpView* page = nullptr;

  // Opens the page with the media and clicks the medium's button at the stored volume.
  AudioView& play(const std::string& label, int volume = 100) {
    // Player and volume are set before the page is shown, since the view starts its sound at the
    // stored volume: volume 10 logs "play 10".
    gd.init_player("Lena");
    gd.set_volume(volume);
    harness.window().show_view(std::make_shared<HelpView>("seite.json", harness.window().start_view));
    // Kept so tests can check that Escape returns to this same HelpView.
    page = harness.view_as<HelpView>();
    // Cleared before the click, so the log holds only the audio view's own actions.
    harness.clear_sounds();
    EXPECT_TRUE(harness.click_label(label));
    auto* view = harness.view_as<AudioView>();
    EXPECT_NE(view, nullptr);
    return *view;
  }

  // The actions that the keys caused since the last call, each with the volume after it.
  std::vector<std::string> actions() {
    std::vector<std::string> seen;
    for (const auto& entry : harness.sounds()) {
      // Volume is a fraction of 1; times 100 plus 0.5, then truncated, rounds to the nearest
      // percent: 0.8999999 gives 90.49999, so 90.
      seen.push_back(entry.action + " " + std::to_string(static_cast<int>(entry.volume * 100 + 0.5f)));
    }
    harness.clear_sounds();
    return seen;
  }

  // A view without a media player, as when the recording is missing, counts as not playing.
  bool playing(AudioView& view) { return view.media_player && view.media_player->is_playing(); }

  static std::string page_text(AudioView& view) {
    std::string all;
    // Joins the text of every AttributedText widget, so a search finds a phrase whichever widget
    // shows it.
    for (widgets::Widget* w : view.ui().find_all([](const widgets::Widget& w) {
           return dynamic_cast<const widgets::AttributedText*>(&w) != nullptr;
         })) {
      all += static_cast<widgets::AttributedText*>(w)->text;
    }
    return all;
  }
  static std::vector<engine::FRect> picture_rects(AudioView& view) {
    std::vector<engine::FRect> rects;
    for (widgets::Widget* w : view.ui().find_all([](const widgets::Widget& w) {
           return dynamic_cast<const widgets::SpriteWidget*>(&w) != nullptr;
         })) {
      rects.push_back(w->rect());
    }
    return rects;
  }
};

TEST_F(Audio, StartsAtTheStoredVolumeWithItsIllustrationAndStaysWhilePlaying) {
  AudioView& view = play("Gespräch");
  EXPECT_EQ(actions(), (std::vector<std::string>{"play 100"}));
  EXPECT_TRUE(harness.has_label("Ein Gespräch"));
  EXPECT_NE(view.sprite, nullptr);
  // 600 x 520 keeps its proportions, as a still picture does: centred in the 1240 x 520 frame, not stretched.
  EXPECT_EQ(picture_rects(view), (std::vector<engine::FRect>{{340, 120, 600, 520}}));
  harness.tap(key::ESCAPE);
  EXPECT_EQ(harness.view(), &view) << "Escape does nothing while the sound plays";
  harness.tap(key::SPACE);
  EXPECT_FALSE(playing(view));
  harness.tap(key::ESCAPE);
  EXPECT_EQ(harness.view(), page);
  EXPECT_FALSE(playing(view)) << "leaving keeps the sound paused";
}

TEST_F(Audio, ArrowKeysStepThePlaybacksVolumeByATenthWithinItsBounds) {
  AudioView& view = play("Gespräch");
  // Drops the starting "play 100" so only the keys' actions are compared.
  actions();
  for (int k : {key::UP, key::RIGHT, key::KP_8, key::KP_6}) harness.tap(k);
  EXPECT_TRUE(actions().empty()) << "at 1.0 the raising keys do nothing";
  harness.tap(key::DOWN);
  harness.tap(key::KP_2);
  harness.tap(key::LEFT);
  harness.tap(key::KP_4);
  EXPECT_EQ(actions(), (std::vector<std::string>{"volume 90", "volume 80", "volume 70", "volume 60"}));
  // From 0.6, four keypad-8 steps come back to 1.0; the RIGHT after them checks that the stepped
  // sum counts as full rather than just below it.
  for (int i = 0; i < 4; ++i) harness.tap(key::KP_8);
  EXPECT_EQ(actions(), (std::vector<std::string>{"volume 70", "volume 80", "volume 90", "volume 100"}));
  EXPECT_FLOAT_EQ(view.media_player->volume(), 1.0f);
  harness.tap(key::RIGHT);
  EXPECT_TRUE(actions().empty()) << "1.0 reached by steps counts as full";
  EXPECT_EQ(gd.get_volume(), 100) << "the stored volume is not touched";
}

TEST_F(Audio, AtATenthTheLoweringKeysDoNothing) {
  AudioView& view = play("Gespräch", 10);
  EXPECT_EQ(actions(), (std::vector<std::string>{"play 10"}));
  for (int k : {key::DOWN, key::LEFT, key::KP_2, key::KP_4}) harness.tap(k);
  EXPECT_TRUE(actions().empty());
  harness.tap(key::UP);
  harness.tap(key::DOWN);
  harness.tap(key::DOWN);
  EXPECT_EQ(actions(), (std::vector<std::string>{"volume 20", "volume 10"}));
  EXPECT_NEAR(view.media_player->volume(), 0.1f, 1e-6f);
  EXPECT_EQ(gd.get_volume(), 10);
}

TEST_F(Audio, ZeroRewindsWhetherPlayingOrPausedAndKeepsThatState) {
  AudioView& view = play("Gespräch");
  actions();
  harness.tap(key::NUM_0);
  EXPECT_EQ(actions(), (std::vector<std::string>{"seek 100"}));
  EXPECT_TRUE(playing(view));
  harness.tap(key::SPACE);
  harness.tap(key::KP_0);
  EXPECT_EQ(actions(), (std::vector<std::string>{"pause 100", "seek 100"}));
  EXPECT_FALSE(playing(view));
  harness.tap(key::DOWN);
  EXPECT_TRUE(actions().empty()) << "the volume keys act only while the sound plays";
  harness.tap(key::SPACE);
  EXPECT_EQ(actions(), (std::vector<std::string>{"resume 100"}));
  EXPECT_TRUE(playing(view));
}

TEST_F(Audio, AMissingSoundIsSaidOnThePageAndOnlyEscapeActs) {
  // Created before the view, so it records the faults raised while the page and the audio view
  // load.
  const content::FaultCollector faults;
  AudioView& view = play("Stumm");
  EXPECT_NE(page_text(view).find("Die Aufnahme „stumm.wav“ fehlt"), std::string::npos) << page_text(view);
  EXPECT_EQ(std::count_if(faults.faults().begin(), faults.faults().end(),
                          [](const content::Fault& fault) { return fault.file == "sounds/stumm.wav"; }),
            1)
      << "named once";
  EXPECT_FALSE(view.sound);
  EXPECT_FALSE(view.media_player);
  EXPECT_EQ(view.sprite, nullptr);
  for (int k : {key::SPACE, key::NUM_0, key::UP, key::DOWN}) harness.tap(k);
  EXPECT_TRUE(actions().empty());
  EXPECT_EQ(harness.view(), &view);
  harness.tap(key::ESCAPE);
  EXPECT_EQ(harness.view(), page);
}

TEST_F(Audio, AMissingIllustrationShowsAFramedPlaceholderAndTheSoundPlays) {
  const content::FaultCollector faults;
  AudioView& view = play("Nur Ton");
  EXPECT_EQ(view.sprite, nullptr);
  EXPECT_TRUE(playing(view));
  EXPECT_TRUE(harness.has_label("Ohne Bild"));
  EXPECT_TRUE(harness.has_label("Das Bild „fehlt.png“ fehlt oder kann nicht gelesen werden."));
  EXPECT_EQ(std::count_if(faults.faults().begin(), faults.faults().end(),
                          [](const content::Fault& fault) { return fault.file == "images/fehlt.png"; }),
            1)
      << "named once";
  // The missing picture is said by labels; no text widget holds "fehlt", so the notice of a
  // missing recording is absent.
  EXPECT_EQ(page_text(view).find("fehlt"), std::string::npos) << "the recording is there: the usual instructions";
}

}  // namespace
