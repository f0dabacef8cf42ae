/*
 * Checks the pause menu's layout, its keys and what each button leads to. Each test starts a
 * player through the MenuGame fixture with a chosen player file and opens the menu with a key. It
 * then reads button rectangles by label, or clicks a label and inspects the resulting view, the
 * player file and the window. The final flag in the player file decides between the four-button
 * and the five-button column.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/keys.hpp"
#include "harness/temp_dir.hpp"
#include "screens/game_view.hpp"
#include "screens/menu_fixture.hpp"
#include "screens/menu_view.hpp"
#include "screens/start_view.hpp"
#include "store/game.hpp"
#include "widgets/button.hpp"
#include "widgets/ui_manager.hpp"

using screens::GameView;
using screens::MenuView;
using screens::StartView;
using store::gd;

namespace {

using namespace testing_support;
namespace key = engine::key;

// Button labels in their top-to-bottom order, without and with the final exam.
const std::vector<std::string> FOUR = {"Zurück zum Spiel", "Einstellungen", "Neues Spiel", "Spiel beenden"};
const std::vector<std::string> FIVE = {"Zurück zum Spiel", "Einstellungen", "Abschlussprüfung", "Neues Spiel",
                                       "Spiel beenden"};

// Looking each label up in list order keeps the result aligned with FOUR or FIVE; a missing label
// records a failure and is skipped, so the shorter vector fails the later comparison too.
class Menu : public MenuGame {
 protected:
  // The rectangles of the column's buttons, top to bottom; fails the test when one is missing.
  std::vector<engine::FRect> column(const std::vector<std::string>& labels) {
    std::vector<engine::FRect> rects;
    for (const auto& label : labels) {
      const widgets::Widget* button = harness.view_as<MenuView>()->ui().find_by_label(label);
      EXPECT_NE(button, nullptr) << label;
      if (button != nullptr) rects.push_back(button->rect());
    }
    return rects;
  }
  // Counts every Button in the menu view, so a stray extra button shows up even if all the
  // expected labels are present.
  int buttons() {
    return static_cast<int>(harness.view_as<MenuView>()->ui().find_all([](const widgets::Widget& w) {
      return dynamic_cast<const widgets::Button*>(&w) != nullptr;
    }).size());
  }
};

TEST_F(Menu, BeforeTheFinalNoticeFourButtonsAreCentredAt100Percent) {
  start_as("Lena", "{}");
  ASSERT_NE(open_menu(key::M), nullptr);
  EXPECT_TRUE(harness.has_label("Menü"));
  EXPECT_EQ(buttons(), 4);
  EXPECT_FALSE(harness.has_label("Abschlussprüfung"));
  // x 495 is (1280 - 290) / 2; the y values fall by 80, a 40 button plus a 40 gap, and y grows
  // upwards, so the top button's 480 + 40 reaches 520, and the span 200 to 520 is centred in 720.
  EXPECT_EQ(column(FOUR), (std::vector<engine::FRect>{{495, 480, 290, 40}, {495, 400, 290, 40}, {495, 320, 290, 40},
                                                       {495, 240, 290, 40}}))
      << "four buttons and their gaps span y 200 to 520";
}

TEST_F(Menu, AfterTheFinalNoticeTheExamStandsBetweenSettingsAndNewGame) {
  start_as("Lena", R"({"final": true})");
  ASSERT_NE(open_menu(key::ESCAPE), nullptr);
  EXPECT_EQ(buttons(), 5);
  EXPECT_EQ(column(FIVE), (std::vector<engine::FRect>{{495, 520, 290, 40}, {495, 440, 290, 40}, {495, 360, 290, 40},
                                                       {495, 280, 290, 40}, {495, 200, 290, 40}}))
      << "five buttons and their gaps span y 160 to 560";
}

// The column spans y 80 to 280, centred in 360, since the top button's 260 + 20 reaches 280.
TEST_F(Menu, At50PercentButtonsAndGapsAreHalved) {
  start_as("Lena", R"({"scale": 50, "final": true})");
  ASSERT_NE(open_menu(key::M), nullptr);
  // A 640 x 360 window: the column of 5 x (20 + 20) is centred, the 145 wide buttons at (640 - 145) / 2.
  EXPECT_EQ(column(FIVE), (std::vector<engine::FRect>{{247, 260, 145, 20}, {247, 220, 145, 20}, {247, 180, 145, 20},
                                                       {247, 140, 145, 20}, {247, 100, 145, 20}}));
}

// M opens the menu but does not close it; Escape and the first button both return to the same
// world object, compared by pointer.
TEST_F(Menu, EscapeAndTheFirstButtonReturnToTheWorldButMDoesNot) {
  start_as("Lena", "{}");
  GameView* world = harness.window().game_view.get();
  ASSERT_NE(open_menu(key::M), nullptr);
  EXPECT_TRUE(harness.window().mouse_visible());
  harness.tap(key::M);
  EXPECT_NE(harness.view_as<MenuView>(), nullptr) << "M does not close the menu";

  harness.tap(key::ESCAPE);
  EXPECT_EQ(harness.view(), world);
  EXPECT_FALSE(harness.window().mouse_visible()) << "the world ran its show handler";

  ASSERT_NE(open_menu(key::M), nullptr);
  ASSERT_TRUE(harness.click_label("Zurück zum Spiel"));
  EXPECT_EQ(harness.view(), world);
  // After two more frames the world is still current, so the click left no later switch to another
  // view.
  harness.frames(2);
  EXPECT_EQ(harness.view(), world);
}

// The world's book callback is replaced with a recorder, so the click records which room and book
// would open instead of opening them.
TEST_F(Menu, TheExamOpensTheBookOfRoom00Book00) {
  start_as("Lena", R"({"final": true})");
  std::vector<std::pair<std::string, std::string>> opened;
  harness.window().game_view->screens.book = [&](const std::string& room, const std::string& book) {
    opened.emplace_back(room, book);
  };
  ASSERT_NE(open_menu(key::M), nullptr);
  ASSERT_TRUE(harness.click_label("Abschlussprüfung"));
  EXPECT_EQ(opened, (std::vector<std::pair<std::string, std::string>>{{"00", "00"}}));
}

// The player file is read before and after, so any write by New Game would show; scale 150 gives a
// window width of 1280 * 1.5 = 1920.
TEST_F(Menu, NewGameReturnsToTheStartScreenAndLeavesThePlayerFileAlone) {
  start_as("Lena", R"({"scale": 150, "final": true, "room_keys": {"01": true}})");
  const std::string before = read_text(harness.player_file("Lena"));
  ASSERT_NE(open_menu(key::M), nullptr);
  ASSERT_TRUE(harness.click_label("Neues Spiel"));

  StartView* start = harness.view_as<StartView>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->players, std::vector<std::string>{"Lena"});
  EXPECT_EQ(read_text(harness.player_file("Lena")), before);
  EXPECT_EQ(harness.window().width(), 1920) << "the window keeps the last player's size";
  harness.frames(2);

  const GameView* old_world = harness.window().game_view.get();
  // Clicking Lena on the new start screen builds a fresh world, while the room key from the file
  // is still present in gd.
  ASSERT_TRUE(harness.click_label("Lena"));
  ASSERT_NE(harness.view_as<GameView>(), nullptr);
  EXPECT_NE(harness.view(), old_world) << "a new game gets a fresh world";
  EXPECT_TRUE(gd.has_room_key("01")) << "the same player continues with the progress kept";
}

// Quitting is seen only through the window's closed flag after the click.
TEST_F(Menu, QuitClosesTheWindow) {
  start_as("Lena", "{}");
  ASSERT_NE(open_menu(key::M), nullptr);
  ASSERT_TRUE(harness.click_label("Spiel beenden"));
  EXPECT_TRUE(harness.window().closed());
}

}  // namespace
