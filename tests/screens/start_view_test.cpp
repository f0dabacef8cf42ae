/*
 * Drives the start screen of the fixture world through a fresh Harness and screenshot folder per
 * test. It checks that maps load one per frame behind a progress bar read back from screenshots,
 * and that player files on disk become a grid of buttons sorted without regard to case. It also
 * checks that typing a name or clicking a player opens the game view. Tests that need players
 * write the files first and then call setup so the screen rereads them. Enter and clicks are
 * ignored until finish_loading has let every map load.
 */
#include <gtest/gtest.h>

#include "engine/keys.hpp"
#include "engine/texture.hpp"
#include "screens/delete_view.hpp"
#include "screens/game_view.hpp"
#include "screens/player_grid.hpp"
#include "screens/start_view.hpp"
#include "screens/world_fixture.hpp"
#include "store/game.hpp"
#include "widgets/input_text.hpp"
#include "widgets/ui_manager.hpp"

using screens::DeleteView;
using screens::GameView;
using screens::StartView;
using screens::list_players;
using store::gd;

namespace {

using namespace testing_support;

class StartScreen : public ::testing::Test {
 protected:
  Harness harness{world_root()};
  TempDir shots{"funkelwerk-shots"};

  StartView& start() { return *harness.window().start_view; }

  // The colour of a window pixel (y up) on a fresh screenshot.
  std::uint32_t pixel(int x, int y) {
    // Static, so the counter keeps running across every test in the process and no screenshot file
    // name repeats.
    static int shot = 0;
    const auto file = shots.path() / ("shot" + std::to_string(shot++) + ".png");
    EXPECT_TRUE(harness.screenshot(file));
    // Flips the y-up coordinate to the image's top-down row: for a window h high, y 20 reads row h
    // - 21. The mask drops the alpha byte so only RGB is compared.
    return engine::Texture::load(file).pixel(x, harness.window().height() - 1 - y) & 0xFFFFFFu;
  }

  void add_players(const std::vector<std::string>& names) {
    for (const auto& name : names) write_player(harness, name, "{}");
    // setup rereads the player folder after the files above are written, and showing the start
    // view again puts the refreshed screen on display.
    start().setup();
    harness.window().show_view(harness.window().start_view);
  }
};

TEST_F(StartScreen, LoadsOneMapPerFrameOnlyAfterTheFirstDrawBehindTheBar) {
  EXPECT_FALSE(start().started);
  harness.frames(1);  // the first frame draws before anything loads
  EXPECT_TRUE(start().started);
  // The first frame only draws, so nothing has loaded yet.
  EXPECT_EQ(start().progress, 0);
  EXPECT_EQ(pixel(640, 20), 0x000000u) << "at 0 % the bar is all black";

  harness.frames(1);
  // The fixture has three maps and each later frame loads one, so progress steps 0, 33.3, 66.7 and
  // then 100.
  EXPECT_NEAR(start().progress, 100.0 / 3, 1e-9);
  // At a third, the left of the bar is filled white while x 1000 is still unfilled black.
  EXPECT_EQ(pixel(100, 20), 0xFFFFFFu);
  EXPECT_EQ(pixel(1000, 20), 0x000000u);
  EXPECT_EQ(pixel(100, 35), 0xEFDECDu) << "the bar is 20 high, from y 10 to 30";

  // Two more frames load the remaining two maps, which sets done and fills map_list.
  harness.frames(2);
  EXPECT_TRUE(start().done);
  ASSERT_TRUE(start().map_list);
  EXPECT_EQ(start().map_list->size(), 3u);
  EXPECT_EQ(pixel(640, 20), 0xEFDECDu) << "once everything is loaded the bar is gone";
}

TEST_F(StartScreen, TheBarIsGoneAsSoonAsLoadingEndsWithoutAKeyPress) {
  harness.play(1.0, 60);  // the real frame loop, which draws only when something may have changed
  ASSERT_TRUE(start().done);
  EXPECT_EQ(pixel(640, 20), 0xEFDECDu);
}

TEST_F(StartScreen, WithoutPlayersShowsNoChoiceAndNoDeleteButton) {
  EXPECT_TRUE(harness.has_label("Starte Funkelwerk"));
  EXPECT_TRUE(harness.has_label("Gib deinen Namen ein:"));
  EXPECT_TRUE(harness.has_label("Drücke die Taste 'F1' für eine kurze Anleitung."));
  EXPECT_FALSE(harness.has_label("Oder klicke auf einen vorhandenen Spieler, um das Spiel zu starten."));
  EXPECT_FALSE(harness.has_label("Einen Spieler löschen..."));
}

// Six buttons fit a row, with x stepping 210: a at 20, F at 20 + 5 * 210 = 1070. The seventh, g,
// starts a second row 50 lower, at y 450.
TEST_F(StartScreen, SevenPlayersMakeARowOfSixAndASecondRowSortedRegardlessOfCase) {
  add_players({"g", "B", "a", "F", "e", "d", "C"});
  // Case is ignored in sorting, so "B" falls between "a" and "C".
  EXPECT_EQ(start().players, (std::vector<std::string>{"a", "B", "C", "d", "e", "F", "g"}));
  const auto rect_of = [&](const std::string& label) { return start().ui().find_by_label(label)->rect(); };
  EXPECT_EQ(rect_of("a"), (engine::FRect{20, 500, 200, 40}));
  EXPECT_EQ(rect_of("F"), (engine::FRect{1070, 500, 200, 40}));
  EXPECT_EQ(rect_of("g"), (engine::FRect{20, 450, 200, 40}));
  EXPECT_TRUE(harness.has_label("Einen Spieler löschen..."));
}

TEST_F(StartScreen, FilesThatNameNoPlayableNameAreNotListed) {
  // The 220-character name is written to disk, yet the screen leaves it out.
  write_player(harness, std::string(220, 'x'), "{}");  // too long for the store, though the disk holds it
  // A file named like Anna's but with an extra suffix is not taken for a player.
  write_text(harness.player_file("Anna").string() + ".broken", "{");
  add_players({"Anna"});
  EXPECT_EQ(start().players, std::vector<std::string>{"Anna"});
}

TEST_F(StartScreen, RefusesEmptyNamesAndNamesWithSlashes) {
  finish_loading(harness);
  // Every entry is refused: one is only spaces, one only a newline, two hold a slash of either
  // kind and one is 300 characters long.
  for (const std::string& typed : std::vector<std::string>{"   ", "\n", "a/b", "a\\b", std::string(300, 'x')}) {
    start().input_text->set_text(typed);
    // Read back after set_text, so the check compares against whatever the field actually holds.
    const std::string shown = start().input_text->text();
    harness.tap(engine::key::RETURN);
    EXPECT_EQ(harness.view(), harness.window().start_view.get()) << "refused: " << typed;
    EXPECT_EQ(start().input_text->text(), shown) << "the field keeps its text";
  }
  // No refused attempt left a player file behind.
  EXPECT_TRUE(list_players().empty());
}

TEST_F(StartScreen, EnterWhileLoadingDoesNothingAndAfterLoadingStartsUnderTheTrimmedName) {
  harness.frames(1);
  // Typed after the first frame, while maps are still loading, so Enter must be ignored.
  harness.type("  Lena ");
  harness.tap(engine::key::RETURN);
  EXPECT_EQ(harness.view(), harness.window().start_view.get());

  finish_loading(harness);
  // The field still holds "  Lena ". The added newline, like the spaces, is trimmed away, and
  // keypad Enter confirms like Return.
  start().input_text->set_text(start().input_text->text() + "\n");
  harness.tap(engine::key::KP_ENTER);
  ASSERT_NE(harness.view_as<GameView>(), nullptr);
  EXPECT_EQ(gd.player_name, "Lena");
  EXPECT_TRUE(std::filesystem::exists(harness.player_file("Lena")));
  EXPECT_EQ(harness.view_as<GameView>()->cur_map_name, "city");
}

// A second, empty game under nearly the same name would look to the learner as if her progress were lost.
TEST_F(StartScreen, ANameTypedInOtherLetterCaseContinuesThatPlayer) {
  // Anna's file holds a room key, so continuing her means keeping that progress instead of
  // starting an empty game.
  write_player(harness, "Anna", R"({"room_keys": {"01": true}})");
  write_player(harness, "Jörg", "{}");
  start().setup();
  finish_loading(harness);
  for (const auto& [typed, player] : std::vector<std::pair<std::string, std::string>>{{"anna", "Anna"},
                                                                                       {" JÖRG", "Jörg"}}) {
    // Each pass ends in the game view, so the start view is shown again before the next name is
    // typed.
    harness.window().show_view(harness.window().start_view);
    harness.type(typed);
    harness.tap(engine::key::RETURN);
    ASSERT_NE(harness.view_as<GameView>(), nullptr) << typed;
    EXPECT_EQ(gd.player_name, player) << typed;
  }
  EXPECT_EQ(list_players(), (std::vector<std::string>{"Anna", "Jörg"})) << "no new player file";
}

TEST_F(StartScreen, AClickOnAPlayerContinuesThatPlayerAtItsScale) {
  write_player(harness, "Max", R"({"scale": 150, "avatar": "dog.png"})");
  start().setup();
  harness.window().show_view(harness.window().start_view);
  // Loading has not finished here, so this click must change nothing.
  harness.click_label("Max");
  EXPECT_EQ(harness.view(), harness.window().start_view.get()) << "clicks before loading has finished are ignored";

  finish_loading(harness);
  ASSERT_TRUE(harness.click_label("Max"));
  auto* world = harness.view_as<GameView>();
  ASSERT_NE(world, nullptr);
  // Max's stored scale of 150 is applied to the window and the camera, giving 1920 x 1080.
  EXPECT_EQ(harness.window().width(), 1920);
  EXPECT_EQ(harness.window().height(), 1080);
  EXPECT_EQ(world->camera_sprites.width(), 1920);
  EXPECT_EQ(harness.read_player("Max")["scale"], 150);
}

TEST_F(StartScreen, DeletingAPlayerReturnsToTheStartScreenWithoutIt) {
  add_players({"Anna", "Ben"});
  ASSERT_TRUE(harness.click_label("Einen Spieler löschen..."));
  ASSERT_NE(harness.view_as<DeleteView>(), nullptr);
  EXPECT_TRUE(harness.has_label("Klicke auf den zu löschenden Spieler oder drücke die Taste Esc."));
  // In the delete view the first button sits at y 550, 50 above where the start screen's grid
  // begins.
  EXPECT_EQ(harness.view_as<DeleteView>()->ui().find_by_label("Anna")->rect(), (engine::FRect{20, 550, 200, 40}));

  ASSERT_TRUE(harness.click_label("Anna"));
  ASSERT_EQ(harness.view(), harness.window().start_view.get());
  EXPECT_FALSE(std::filesystem::exists(harness.player_file("Anna")));
  EXPECT_EQ(start().players, std::vector<std::string>{"Ben"});

  ASSERT_TRUE(harness.click_label("Einen Spieler löschen..."));
  // Escape leaves the delete view without a choice.
  harness.tap(engine::key::ESCAPE);
  EXPECT_EQ(harness.view(), harness.window().start_view.get());
  EXPECT_TRUE(std::filesystem::exists(harness.player_file("Ben"))) << "Escape deletes nobody";
}

}  // namespace
