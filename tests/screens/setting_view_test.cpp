/*
 * Checks the settings screen reached from the menu. It covers the layout at 100 % and 200 %, the
 * avatar row built from the sorted pictures in res/avatars with unusable files reported on stderr,
 * and checks of the scale against a range and the display's size. It also covers volume clamping
 * heard in the world's sounds, the focus cycle on Enter, avatar clicks saved at once, and the two
 * free functions that parse percentages and find the largest fitting scale. Player values are read
 * back from the player file to show they were saved at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/keys.hpp"
#include "engine/texture.hpp"
#include "screens/display_fit.hpp"
#include "screens/game_view.hpp"
#include "screens/menu_fixture.hpp"
#include "screens/menu_view.hpp"
#include "screens/setting_view.hpp"
#include "store/game.hpp"
#include "widgets/flat_button.hpp"
#include "widgets/input_text.hpp"
#include "widgets/label.hpp"
#include "widgets/texture_button.hpp"
#include "widgets/ui_manager.hpp"

using screens::GameView;
using screens::MenuView;
using screens::SettingView;
using screens::clamped_percentage;
using store::gd;

namespace {

using namespace testing_support;
namespace key = engine::key;

// Builds on MenuGame; open() starts a game from player JSON, opens the menu with M and keeps it,
// so a test can check that Escape returns to that same menu object.
class Settings : public MenuGame {
 protected:
  void open(const std::string& player_json = "{}") {
    start_as("Lena", player_json);
    // A failed ASSERT in this void helper ends only the helper; the calling test goes on.
    ASSERT_NE(open_menu(key::M), nullptr);
    menu = harness.view_as<MenuView>();
    ASSERT_NE(open_settings(), nullptr);
  }
  // Looks the view up on every call, so after a scale change the rebuilt view is the one used.
  SettingView& settings() { return *harness.view_as<SettingView>(); }

  // Clicks into a field, empties it with Backspace and types, as a learner would; then Enter.
  void enter(const std::shared_ptr<widgets::InputText>& field, const std::string& typed) {
    const engine::FRect r = field->rect();
    harness.click(r.x + r.w / 2, r.y + r.h / 2);
    // End, then Backspace until the field is empty, removes the whole text wherever the click put
    // the caret.
    harness.tap(key::END);
    while (!field->text().empty()) harness.tap(key::BACKSPACE);
    harness.type(typed);
    harness.tap(key::RETURN);
  }

  // Every texture button on the screen in the UI's order; the screen's only texture buttons are
  // the avatars, as the count check in the first test shows.
  std::vector<widgets::TextureButton*> avatar_buttons() {
    std::vector<widgets::TextureButton*> found;
    for (widgets::Widget* w : settings().ui().find_all([](const widgets::Widget& w) {
           return dynamic_cast<const widgets::TextureButton*>(&w) != nullptr;
         })) {
      found.push_back(static_cast<widgets::TextureButton*>(w));
    }
    return found;
  }
  std::vector<std::string> bordered_avatars() {
    std::vector<std::string> names;
    for (auto* button : avatar_buttons()) {
      // A framed avatar has a border width above 0; its label holds the file name.
      if (button->border_width() > 0) names.push_back(button->label_text());
    }
    return names;
  }
  // Dereferences the lookup, so the label must exist on the screen.
  engine::FRect rect_of(const std::string& label) { return settings().ui().find_by_label(label)->rect(); }

  MenuView* menu = nullptr;
};

TEST_F(Settings, ShowsTheStoredValuesAndTheUsableAvatarsSortedWithTheCurrentOneFramed) {
  // Stderr is captured only while the screen is built, to see which files in the avatar folder
  // were reported.
  testing::internal::CaptureStderr();
  open(R"({"scale": 100, "volume": 35, "avatar": "fox.png"})");
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(harness.has_label("Einstellungen"));
  // Design coordinates for a 1280-wide window with y growing upward, so the scale row at 600
  // stands above the volume row at 550.
  EXPECT_EQ(rect_of("Fenstergrösse in Prozent:"), (engine::FRect{20, 600, 290, 30}));
  EXPECT_EQ(rect_of("(Werte von 50 bis 200)"), (engine::FRect{500, 600, 290, 30}));
  EXPECT_EQ(rect_of("Lautstärke in Prozent:"), (engine::FRect{20, 550, 290, 30}));
  EXPECT_EQ(rect_of("(Werte von 0 bis 100)"), (engine::FRect{500, 550, 290, 30}));
  EXPECT_EQ(rect_of("Wähle einen Avatar:"), (engine::FRect{20, 500, 290, 30}));
  EXPECT_EQ(settings().input_scale->rect(), (engine::FRect{340, 600, 90, 30}));
  EXPECT_EQ(settings().input_volume->rect(), (engine::FRect{340, 550, 90, 30}));
  EXPECT_EQ(settings().input_scale->text(), "100");
  EXPECT_EQ(settings().input_volume->text(), "35");
  EXPECT_EQ(settings().active_input, settings().input_scale);
  EXPECT_TRUE(settings().input_scale->focused());
  EXPECT_FALSE(settings().input_volume->focused());
  // Reading aloud, below the avatars: its own volume and pace, stored with the player, and reading on focus.
  EXPECT_EQ(rect_of("Lautstärke beim Vorlesen:"), (engine::FRect{20, 420, 290, 30}));
  EXPECT_EQ(settings().input_speech_volume->rect(), (engine::FRect{340, 420, 90, 30}));
  EXPECT_EQ(settings().input_speech_volume->text(), "80");
  EXPECT_EQ(rect_of("Tempo beim Vorlesen:"), (engine::FRect{20, 370, 290, 30}));
  EXPECT_EQ(settings().input_speech_rate->text(), "100");
  EXPECT_EQ(rect_of("(Werte von 50 bis 200 in Prozent)"), (engine::FRect{500, 370, 290, 30}));
  EXPECT_EQ(settings().read_on_focus_button->rect(), (engine::FRect{340, 320, 90, 30}));
  EXPECT_EQ(settings().read_on_focus_button->label_text(), "Aus");

  // Sorted by name; broken.png and small.png are reported below and left out, and notes.txt is not
  // a picture and is skipped without a report.
  EXPECT_EQ(settings().avatars, (std::vector<std::string>{"cat.png", "dog.png", "fox.png", "rabbit.png"}));
  const auto buttons = avatar_buttons();
  ASSERT_EQ(buttons.size(), 4u);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Buttons step 50 apart and are 40 wide, so the third stands at x 440 with a gap of 10 after
    // each button.
    EXPECT_EQ(buttons[i]->rect(), (engine::FRect{340.0f + 50.0f * static_cast<float>(i), 480, 40, 40}));
    // Each button shows only the top-left 32 x 32 frame of its sheet.
    EXPECT_EQ(buttons[i]->texture().source(), (engine::IRect{0, 0, 32, 32})) << "the first frame facing down";
  }
  EXPECT_EQ(bordered_avatars(), std::vector<std::string>{"fox.png"});
  EXPECT_NE(errors.find("broken.png"), std::string::npos) << errors;
  EXPECT_NE(errors.find("small.png"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("notes.txt"), std::string::npos) << "only pictures are candidates";
}

// A number out of range is said to be so under the field, and stays there to be corrected; what is no number at
// all gives way to the stored value.
TEST_F(Settings, ScaleFieldValidatesRefusesOutOfRangeAndResetsToTheStoredValue) {
  open();
  const std::string out_of_range = "Erlaubt sind nur Werte von 50 bis 200.";
  struct Case {
    std::string typed;
    std::string shown;
    int stored;
    std::string problem;
  };
  // " 120 " is trimmed and stored. 30, 300 and thirty nines are numbers out of range, so they stay
  // in the field with the message while 120 stays stored. Text, empty input, a minus sign and
  // "12a" fall back to 120 without a message. "0075" is read as 75.
  const std::vector<Case> cases{
      {" 120 ", "120", 120, ""},
      {"30", "30", 120, out_of_range},
      {"300", "300", 120, out_of_range},
      {std::string(30, '9'), std::string(30, '9'), 120, out_of_range},
      {"abc", "120", 120, ""},
      {"", "120", 120, ""},
      {"-80", "120", 120, ""},
      {"12a", "120", 120, ""},
      {"0075", "75", 75, ""},
  };
  for (const Case& c : cases) {
    enter(settings().input_scale, c.typed);
    EXPECT_EQ(settings().input_scale->text(), c.shown) << "typed: '" << c.typed << "'";
    EXPECT_EQ(gd.get_scale(), c.stored) << "typed: '" << c.typed << "'";
    EXPECT_EQ(harness.read_player("Lena")["scale"], c.stored) << "saved at once";
    // The window follows the stored scale, so 75 gives 75 * 1280 / 100 = 960.
    EXPECT_EQ(harness.window().width(), c.stored * 1280 / 100);
    EXPECT_EQ(harness.has_label(out_of_range), c.problem == out_of_range) << "typed: '" << c.typed << "'";
  }
}

// 200 % of a 1920 x 1080 screen would be a window of 2560 x 1440 with its title bar off the screen.
TEST_F(Settings, AScaleWhoseWindowDoesNotFitTheDisplayIsRefusedNamingTheLargestThatFits) {
  open();
  // At 200 % the window would need 2560 x 1440, more than 1920 x 1080, so it keeps 1280 wide and
  // the stored scale keeps 100.
  harness.window().set_headless_display(1920, 1080);
  enter(settings().input_scale, "200");
  EXPECT_TRUE(harness.has_label("Bei 200 % passt das Fenster nicht auf den Bildschirm. Höchstens 150 % passen."));
  EXPECT_EQ(harness.window().width(), 1280);
  EXPECT_EQ(gd.get_stored_scale(), 100);

  enter(settings().input_scale, "150");
  // 150 % gives exactly 1920 x 1080, which still fits.
  EXPECT_EQ(harness.window().width(), 1920);
  EXPECT_EQ(harness.window().height(), 1080);
  EXPECT_EQ(harness.read_player("Lena")["scale"], 150);
}

// The same player on a smaller screen: the window is as large as the screen holds, and the player's own choice is
// kept for the larger screen.
TEST_F(Settings, AStoredScaleTooLargeForTheDisplayIsUsedAtTheLargestThatFitsAndKept) {
  // The display is set before the screen opens, so the stored 200 % is fitted to it: the window
  // and the field use 150 while the file keeps 200.
  harness.window().set_headless_display(1920, 1080);
  open(R"({"scale": 200})");
  EXPECT_EQ(harness.window().width(), 1920);
  EXPECT_EQ(harness.window().height(), 1080);
  EXPECT_EQ(settings().input_scale->text(), "150");
  EXPECT_TRUE(harness.has_label("Gespeichert sind 200 %; auf diesem Bildschirm passen höchstens 150 %."));
  EXPECT_EQ(harness.read_player("Lena")["scale"], 200);
}

TEST(LargestFittingScale, IsTheLargestWholePercentWhoseWindowFits) {
  // 1920 / 1280 and 1080 / 720 are both 1.5, giving 150. 2560 x 1440 is exactly 200, and a larger
  // display is capped at 200.
  EXPECT_EQ(screens::largest_fitting_scale(1920, 1080), 150);
  EXPECT_EQ(screens::largest_fitting_scale(2560, 1440), 200);
  EXPECT_EQ(screens::largest_fitting_scale(3840, 2160), 200);
  // 1366 / 1280 allows 106 but 738 / 720 only 102, so the smaller of the two wins.
  EXPECT_EQ(screens::largest_fitting_scale(1366, 738), 102);  // a laptop with a panel: the height decides
  EXPECT_EQ(screens::largest_fitting_scale(600, 400), 50);     // nothing fits: the smallest scale
  EXPECT_EQ(screens::largest_fitting_scale(0, 0), 200);        // the platform cannot tell
}

TEST_F(Settings, VolumeFieldClampsToZeroToHundredAndIsHeardAtOnce) {
  open();
  struct Case {
    std::string typed;
    std::string shown;
    int stored;
  };
  // Unlike the scale, a volume above the range is clamped, so 150 becomes 100. "007" is 7, and "x"
  // and "-5" fall back to the stored 7.
  const std::vector<Case> cases{{"0", "0", 0}, {"150", "100", 100}, {"007", "7", 7}, {"x", "7", 7}, {"-5", "7", 7}};
  for (const Case& c : cases) {
    enter(settings().input_volume, c.typed);
    EXPECT_EQ(settings().input_volume->text(), c.shown) << "typed: '" << c.typed << "'";
    EXPECT_EQ(harness.read_player("Lena")["volume"], c.stored) << "typed: '" << c.typed << "'";
  }

  enter(settings().input_volume, "40");
  // Two Escapes close the settings and then the menu, leaving the world.
  harness.tap(key::ESCAPE);
  harness.tap(key::ESCAPE);
  ASSERT_NE(harness.view_as<GameView>(), nullptr);
  harness.clear_sounds();
  // Holding Up for 20 frames walks far enough for footsteps, and every sound then played must use
  // 0.4.
  harness.press(key::UP);
  harness.frames(20);
  harness.release(key::UP);
  ASSERT_GE(harness.plays_of("footstep.wav"), 1);
  for (const auto& entry : harness.sounds()) {
    if (entry.action == "play") {
      EXPECT_FLOAT_EQ(entry.volume, 0.4f) << entry.file;
    }
  }
}

TEST_F(Settings, EnterMovesTheFocusBetweenTheFieldsAndARefusedValueKeepsIt) {
  open();
  SettingView& view = settings();
  // The focused field keeps its text, so typing appends to "100"; set_text then puts the wanted
  // value in directly.
  harness.type("110");  // the scale field has the focus from the start
  EXPECT_EQ(view.input_scale->text(), "100110");
  view.input_scale->set_text("110");
  harness.tap(key::RETURN);
  // Fetched anew, as the applied scale can rebuild the screen.
  SettingView& rebuilt = settings();
  EXPECT_EQ(rebuilt.active_input, rebuilt.input_volume);
  EXPECT_TRUE(rebuilt.input_volume->focused());
  EXPECT_FALSE(rebuilt.input_scale->focused());

  rebuilt.input_volume->set_text("oops");
  harness.tap(key::KP_ENTER);
  // 10 is the volume stored for this player when the screen opened.
  EXPECT_EQ(rebuilt.input_volume->text(), "10") << "reset to the stored volume";
  EXPECT_EQ(rebuilt.active_input, rebuilt.input_volume) << "a refused value keeps the focus";
  EXPECT_TRUE(rebuilt.input_volume->focused());

  rebuilt.input_volume->set_text("20");
  harness.tap(key::RETURN);
  // A valid volume moves the focus back to the scale field, so Enter cycles between the two
  // fields.
  EXPECT_EQ(rebuilt.active_input, rebuilt.input_scale);
  EXPECT_TRUE(rebuilt.input_scale->focused());
  EXPECT_FALSE(rebuilt.input_volume->focused());

  // A press into the volume field makes it the one Enter applies to, even though the field takes the press.
  const engine::FRect r = rebuilt.input_volume->rect();
  harness.click(r.x + 5, r.y + 5);
  EXPECT_EQ(rebuilt.active_input, rebuilt.input_volume);
  EXPECT_TRUE(rebuilt.input_volume->focused());
  harness.click(5, 5);  // elsewhere: no field has the focus, the volume field stays active
  EXPECT_EQ(rebuilt.active_input, rebuilt.input_volume);
  EXPECT_FALSE(rebuilt.input_volume->focused());
}

TEST_F(Settings, At200PercentTheWindowDoublesAndWorldMenuAndSettingsFollow) {
  open(R"({"final": true})");
  enter(settings().input_scale, "200");

  EXPECT_EQ(harness.window().width(), 2560);
  EXPECT_EQ(harness.window().height(), 1440);
  EXPECT_EQ(harness.window().game_view->camera_sprites.width(), 2560);
  EXPECT_EQ(harness.window().game_view->camera_gui.width(), 2560);
  EXPECT_EQ(rect_of("Einstellungen").w, 2560) << "the title bar spans the window";
  // Each value of the 100 % layout is doubled: {20, 600, 290, 30} becomes {40, 1200, 580, 60}.
  EXPECT_EQ(rect_of("Fenstergrösse in Prozent:"), (engine::FRect{40, 1200, 580, 60}));
  EXPECT_EQ(settings().input_scale->rect(), (engine::FRect{680, 1200, 180, 60}));
  EXPECT_EQ(rect_of("Wähle einen Avatar:"), (engine::FRect{40, 1000, 580, 30})) << "the label stays 30 high";
  // dog.png is the second avatar: x (340 + 50) * 2 = 780 and y 480 * 2 = 960, 80 wide and high.
  EXPECT_EQ(rect_of("dog.png"), (engine::FRect{780, 960, 80, 80}));
  EXPECT_EQ(settings().input_scale->text(), "200");

  harness.tap(key::ESCAPE);
  ASSERT_EQ(harness.view(), menu) << "back to the same menu";
  EXPECT_EQ(menu->ui().find_by_label("Zurück zum Spiel")->rect(), (engine::FRect{990, 1040, 580, 80}))
      << "the menu was rebuilt for 2560 x 1440 before it was shown again";
  // The menu's buttons are laid out for the new size before it shows again.
  EXPECT_EQ(menu->ui().find_by_label("Spiel beenden")->rect(), (engine::FRect{990, 400, 580, 80}));
}

TEST_F(Settings, AnAvatarClickIsSavedAtOnceAndShowsInTheWorld) {
  open();
  // The row spans y 480 to 520, so 525 misses it. At y 500, x 385 lies between the first button,
  // 340 to 380, and the second, 390 to 430.
  harness.click_design(340 + 50 + 20, 525);  // above the row: no button
  harness.click_design(340 + 45, 500);        // in the gap between the first two buttons
  // Still no avatar saved, or dog.png; either reads as "dog.png".
  EXPECT_EQ(harness.read_player("Lena").value("avatar", "dog.png"), "dog.png");

  enter(settings().input_volume, "30");  // leaves the scale field inactive
  ASSERT_TRUE(harness.click_label("rabbit.png"));
  EXPECT_EQ(harness.read_player("Lena")["avatar"], "rabbit.png") << "saved without any Enter";
  EXPECT_EQ(bordered_avatars(), std::vector<std::string>{"rabbit.png"});
  // Clicking an avatar makes the scale field the active, focused one again.
  EXPECT_EQ(settings().active_input, settings().input_scale);
  EXPECT_TRUE(settings().input_scale->focused());

  harness.tap(key::ESCAPE);
  harness.tap(key::ESCAPE);
  GameView* world = harness.view_as<GameView>();
  ASSERT_NE(world, nullptr);
  // The world's player sprite must carry the same pixel data as the rabbit picture loaded from
  // disk.
  const engine::Texture rabbit = engine::Texture::load(root / "res" / "avatars" / "rabbit.png");
  EXPECT_EQ(world->player_sprite->texture().data(), rabbit.data()) << "the world shows the new avatar at once";
}

TEST_F(Settings, TheClickRuleCountsTheButtonsAtEveryScale) {
  open(R"({"scale": 50})");
  // At 50 % the row starts at 340 * 0.5 = 170 and steps 25, so fox.png, the third, starts at 170 +
  // 2 * 25 = 220.
  ASSERT_EQ(rect_of("fox.png"), (engine::FRect{220, 240, 20, 20}));
  harness.click(235, 250);  // in the third button at 50 %: (235 - 170) / 25 = 2
  EXPECT_EQ(harness.read_player("Lena")["avatar"], "fox.png");
}

TEST_F(Settings, WithoutPicturesTheAvatarLabelStandsAlone) {
  // The avatar folder is replaced by one that holds only a text file.
  std::filesystem::remove_all(root / "res" / "avatars");
  std::filesystem::create_directories(root / "res" / "avatars");
  write_text(root / "res" / "avatars" / "readme.txt", "no pictures");
  open();
  EXPECT_TRUE(settings().avatars.empty());
  EXPECT_TRUE(avatar_buttons().empty());
  EXPECT_TRUE(harness.has_label("Wähle einen Avatar:"));
  // A click where the first button would stand saves no avatar.
  harness.click_design(360, 500);
  EXPECT_EQ(harness.read_player("Lena").value("avatar", "dog.png"), "dog.png");
}

TEST(ClampedPercentage, DigitsOnlyAndSaturating) {
  EXPECT_EQ(clamped_percentage("42", 0, 100), 42);
  // Tabs and spaces around the digits are allowed.
  EXPECT_EQ(clamped_percentage("\t42 ", 0, 100), 42);
  EXPECT_EQ(clamped_percentage("4\n2\r", 0, 100), 42) << "line breaks are dropped wherever they stand";
  // A space between digits, a plus sign and non-ASCII digits all give no value.
  EXPECT_EQ(clamped_percentage("4 2", 0, 100), std::nullopt);
  EXPECT_EQ(clamped_percentage("+42", 0, 100), std::nullopt);
  EXPECT_EQ(clamped_percentage("٤٢", 0, 100), std::nullopt) << "other scripts' digits are no decimal digits here";
  // 400 nines do not overflow: the value saturates at the upper bound 200.
  EXPECT_EQ(clamped_percentage(std::string(400, '9'), 50, 200), 200);
  // "000" is 0, raised to the lower bound 50.
  EXPECT_EQ(clamped_percentage("000", 50, 200), 50);
}

}  // namespace
