// What the learner sees when content, the data folder or the typed input is not as it should be: every failure
// reaches the screen (a line, a message box or a visible stand-in), the game goes on where it can, and stderr
// keeps one line for whoever maintains the content. Set FUNKELWERK_SCREENSHOT_DIR to keep the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "check/world_check.hpp"
#include "const.hpp"
#include "content/fault.hpp"
#include "engine/keys.hpp"
#include "engine/sound.hpp"
#include "engine/text.hpp"
#include "engine/texture.hpp"
#include "screens/delete_view.hpp"
#include "screens/game_view.hpp"
#include "screens/notice_view.hpp"
#include "screens/player_grid.hpp"
#include "screens/start_view.hpp"
#include "screens/world_fixture.hpp"
#include "store/game.hpp"
#include "store/notices.hpp"
#include "widgets/button.hpp"
#include "widgets/input_text.hpp"
#include "widgets/message_box.hpp"

using screens::DeleteView;
using screens::GameView;
using screens::NoticeView;
using screens::StartView;
using screens::fitted_label;
using screens::list_players;
using store::gd;
using store::post_notice;
using widgets::MessageBox;

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

fs::path screenshot_folder(const TempDir& fallback) {
  const char* folder = std::getenv("FUNKELWERK_SCREENSHOT_DIR");
  return folder != nullptr && *folder != '\0' ? fs::path(folder) : fallback.path();
}

// A copy of the test world that a test may break.
class BrokenWorld : public ::testing::Test {
 public:
  fs::path res(const std::string& relative) const { return root_dir.path() / "res" / relative; }

 protected:
  TempDir root_dir{"funkelwerk-broken-world"};
  TempDir shots{"funkelwerk-shots"};
  std::unique_ptr<Harness> harness;

  BrokenWorld() { fs::copy(world_root(), root_dir.path(), fs::copy_options::recursive); }

  void open() { harness = std::make_unique<Harness>(root_dir.path()); }
  StartView& start() { return *harness->window().start_view; }

  // The texts of the message boxes on the current screen.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    auto* screen = dynamic_cast<widgets::ScreenView*>(harness->view());
    if (screen == nullptr) return texts;
    for (const auto& widget : screen->ui().widgets()) {
      if (const auto* box = dynamic_cast<const MessageBox*>(widget.get())) texts.push_back(box->text_area().text());
    }
    return texts;
  }

  void screenshot(const std::string& name) { EXPECT_TRUE(harness->screenshot(screenshot_folder(shots) / name)); }
};

// 1. Without its starting map the start screen says why, naming the file, and starts no empty game.
TEST_F(BrokenWorld, WithoutAPlayableCityTheStartScreenSaysWhyAndStartsNoGame) {
  struct Case {
    std::string what;
    std::function<void(BrokenWorld&)> damage;
    std::string problem;
    std::string detail_part;
  };
  const std::vector<Case> cases = {
      {"missing", [](BrokenWorld& w) { fs::remove(w.res("maps/city.json")); }, "fehlt.", "res/maps/city.json"},
      {"not JSON", [](BrokenWorld& w) { write_text(w.res("maps/city.json"), "{\"width\": 20,"); }, "ist fehlerhaft.",
       "res/maps/city.json"},
      {"tileset missing",
       [](BrokenWorld& w) {
         std::string map = read_text(w.res("maps/city.json"));
         const auto from = map.find("\"tilesets\": [");
         const auto to = map.find(']', from);
         map.replace(from, to - from + 1, "\"tilesets\": [{\"firstgid\": 1, \"source\": \"../tiles/city.tsj\"}]");
         write_text(w.res("maps/city.json"), map);
       },
       "ist fehlerhaft.", "city.tsj\": die Datei lässt sich nicht öffnen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_dir.path() / "res");
    fs::copy(world_root(), root_dir.path(), fs::copy_options::recursive);
    c.damage(*this);
    open();
    testing::internal::CaptureStderr();
    finish_loading(*harness);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("city.json"), std::string::npos) << "one line for the map's author: " << errors;

    EXPECT_EQ(start().world_problem, "Die Welt kann nicht geladen werden: Die Karte \"city.json\" " + c.problem);
    EXPECT_TRUE(harness->has_label(start().world_problem));
    EXPECT_NE(start().world_problem_detail.find(c.detail_part), std::string::npos) << start().world_problem_detail;
    EXPECT_TRUE(harness->has_label(start().world_problem_detail));

    harness->type("Anna");
    harness->tap(engine::key::RETURN);
    harness->frames(1);
    EXPECT_NE(harness->view_as<StartView>(), nullptr) << "no game without its world";
    EXPECT_FALSE(fs::exists(harness->player_file("Anna")));
    harness->tap(engine::key::F1);
    EXPECT_EQ(harness->view_as<StartView>(), nullptr) << "the manual still opens";
    if (c.what == "missing") {
      harness->tap(engine::key::ESCAPE);
      harness->frames(1);
      screenshot("errors_world.png");
    }
    harness.reset();
  }
}

// 2. Tiles whose picture cannot be read stay visible as a checkerboard; stderr names the picture once for all
// the maps that use it.
TEST_F(BrokenWorld, TilesWithoutTheirPictureAreDrawnAsACheckerboard) {
  fs::remove(res("tiles/tiles.png"));
  open();
  testing::internal::CaptureStderr();
  start_game_as(*harness, "Anna");
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(occurrences(errors, "tiles.png"), 1) << errors;

  ASSERT_NE(harness->view_as<GameView>(), nullptr) << "the game goes on";
  screenshot("errors_tiles.png");
  const auto picture = engine::Texture::load(screenshot_folder(shots) / "errors_tiles.png");
  int grey = 0, magenta = 0;
  for (int y = 0; y < picture.height(); y += 3) {
    for (int x = 0; x < picture.width(); x += 3) {
      const std::uint32_t colour = picture.pixel(x, y) & 0xFFFFFFu;
      grey += colour == 0x808080u;
      magenta += colour == 0xD020D0u;
    }
  }
  EXPECT_GT(grey, 1000);
  EXPECT_GT(magenta, 1000);
}

// 3. An avatar that cannot be read falls back to "dog.png", and without that to a figure the program draws.
TEST_F(BrokenWorld, AnUnreadableAvatarFallsBackToTheDogAndThenToADrawnFigure) {
  const auto shown_frame = [&] { return harness->view_as<GameView>()->player_sprite->frames().at(0); };
  {
    write_text(res("avatars/cat.png"), "not a picture");
    open();
    write_player(*harness, "Anna", R"({"avatar": "cat.png"})");
    testing::internal::CaptureStderr();
    start_game_as(*harness, "Anna");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("cat.png"), std::string::npos) << errors;
    ASSERT_NE(harness->view_as<GameView>(), nullptr);
    const engine::Texture dog = engine::Texture::load(res("avatars/dog.png"));
    EXPECT_EQ(shown_frame().pixel(16, 16), dog.pixel(16, 16));
    EXPECT_FALSE(shown_frame().empty());
    harness.reset();
  }
  {
    fs::remove_all(res("avatars"));
    open();
    testing::internal::CaptureStderr();
    start_game_as(*harness, "Ben");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("dog.png"), std::string::npos) << errors;
    ASSERT_NE(harness->view_as<GameView>(), nullptr);
    for (const engine::Texture& frame : harness->view_as<GameView>()->player_sprite->frames()) {
      ASSERT_FALSE(frame.empty());
      EXPECT_EQ(frame.pixel(16, 9) >> 24, 0xFFu) << "the drawn figure's head";
    }
  }
}

// 4. The first failed save tells the learner once, naming the folder; later saves try again.
TEST_F(BrokenWorld, AFailedSaveIsToldOnceAndLaterSavesTryAgain) {
  open();
  // A folder where the save's temporary file would go makes every save of Anna fail, as a read-only or full
  // data folder would (permissions do not stop the test's user when it is root).
  fs::create_directories(harness->data_dir() / "Funkelwerk" / "Anna.player.tmp");
  start_game_as(*harness, "Anna");
  harness->frames(1);
  ASSERT_NE(harness->view_as<NoticeView>(), nullptr) << "the box stands over the paused world";
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("kann nicht gespeichert werden"), std::string::npos) << messages()[0];
  EXPECT_NE(messages()[0].find((harness->data_dir() / "Funkelwerk").string()), std::string::npos) << messages()[0];
  screenshot("errors_save.png");

  harness->tap(engine::key::ESCAPE);
  harness->frames(1);
  ASSERT_NE(harness->view_as<GameView>(), nullptr) << "the game goes on";
  gd.set_volume(20);
  harness->frames(2);
  EXPECT_NE(harness->view_as<GameView>(), nullptr) << "told once per run";

  fs::remove(harness->data_dir() / "Funkelwerk" / "Anna.player.tmp");
  gd.set_volume(30);
  EXPECT_EQ(harness->read_player("Anna")["volume"], 30) << "a later save goes through once it can";
}

// 5. A player file that cannot be read is kept aside, and the learner is told so when choosing the player.
TEST_F(BrokenWorld, ABrokenPlayerFileIsToldOnceNamingTheKeptFile) {
  open();
  write_player(*harness, "Anna", "{\"scale\": 1");
  finish_loading(*harness);
  start().setup();
  harness->window().show_view(harness->window().start_view);
  ASSERT_TRUE(harness->click_label("Anna"));
  harness->frames(1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("\"Anna.player.broken\""), std::string::npos) << messages()[0];
  EXPECT_TRUE(fs::exists(harness->player_file("Anna").string() + ".broken"));
  screenshot("errors_broken.png");

  ASSERT_TRUE(harness->click_label("Ok"));
  harness->frames(1);
  EXPECT_NE(harness->view_as<GameView>(), nullptr);
  EXPECT_TRUE(messages().empty());
}

// As loading ends, the game says every fault the world check finds, in the check's words and nothing else: a teacher
// who starts the game from a terminal reads them all, not only those a learner happens to meet (here: a memory that
// can never be finished, gates without their quiz, missing sounds, a map that is no JSON).
TEST_F(BrokenWorld, LoadingEndsBySayingEveryFaultTheWorldCheckFinds) {
  write_text(res("data/book_01_01.json"),
             R"({"Aufgaben": [{"Art": "Memory", "Karten": [{"Bild": "a.png", "Key": "a"}, {"Bild": "b.png", "Key": "a"}]}]})");
  write_text(res("maps/room_02.json"), "{\"width\": 20,");
  std::vector<std::string> expected;
  for (const content::Fault& fault : check::check_world(res(""))) expected.push_back(content::format(fault));
  ASSERT_TRUE(std::any_of(expected.begin(), expected.end(),
                          [](const std::string& line) { return line.starts_with("data/book_01_01.json"); }));

  open();
  content::FaultCollector said;
  finish_loading(*harness);
  std::vector<std::string> lines;
  for (const content::Fault& fault : said.faults()) lines.push_back(content::format(fault));
  for (const std::string& line : expected) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << "not said: " << line;
  }
  for (const std::string& line : lines) {
    EXPECT_NE(std::find(expected.begin(), expected.end(), line), expected.end()) << "said otherwise: " << line;
  }
}

// A message posted while a screen with widgets is current lies on that screen, above everything else.
TEST_F(BrokenWorld, ANoticeOnAScreenWithWidgetsIsAMessageBoxOnThatScreen) {
  open();
  harness->frames(1);
  post_notice("Etwas ist schiefgegangen.");
  harness->frames(1);
  EXPECT_NE(harness->view_as<StartView>(), nullptr);
  EXPECT_EQ(messages(), std::vector<std::string>{"Etwas ist schiefgegangen."});
  harness->tap(engine::key::ESCAPE);
  EXPECT_TRUE(messages().empty());
}

// 6. A refused name is explained under the name field, and the typed text stays for mending.
TEST_F(BrokenWorld, ARefusedNameIsExplainedAndTheTypedTextStays) {
  open();
  finish_loading(*harness);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"   ", "Bitte gib zuerst deinen Namen ein."},
      {"Anna/Ben", "Ein Name darf kein \"/\" und kein \"\\\" enthalten."},
      {"Anna\\Ben", "Ein Name darf kein \"/\" und kein \"\\\" enthalten."},
      {"..", "Ein Name braucht Buchstaben, nicht nur Punkte."},
      {std::string(199, 'x'), "Dieser Name ist zu lang. Bitte nimm einen kürzeren Namen."},
  };
  for (const auto& [typed, reason] : cases) {
    SCOPED_TRACE(typed);
    harness->window().show_view(harness->window().start_view);
    harness->type(typed);
    harness->tap(engine::key::RETURN);
    EXPECT_TRUE(harness->has_label(reason));
    EXPECT_EQ(start().input_text->text(), typed);
    EXPECT_NE(harness->view_as<StartView>(), nullptr);
  }
  harness->window().show_view(harness->window().start_view);
  harness->type("Anna/Ben");
  harness->tap(engine::key::RETURN);
  harness->frames(1);
  screenshot("errors_name.png");
  for (int i = 0; i < 4; ++i) harness->tap(engine::key::BACKSPACE);
  harness->tap(engine::key::RETURN);
  EXPECT_NE(harness->view_as<GameView>(), nullptr) << "the mended name starts the game";
}

// 7 and 8. Many players and long names: the grid keeps to the rows that fit, further players are a page away,
// no button lies on another, and a shortened label still stands for the whole name.
class ManyPlayers : public BrokenWorld {
 protected:
  const std::string long_name = "Maximiliane-Alexandra-Friederike-Sophie";  // 39 characters

  void write_players(int count) {
    for (int i = 0; i < count; ++i)
      write_player(*harness, "Spieler " + std::string(i < 10 ? "0" : "") + std::to_string(i), "{}");
    write_player(*harness, long_name, "{}");
  }

  std::vector<const widgets::Widget*> buttons() const {
    std::vector<const widgets::Widget*> found;
    auto* screen = dynamic_cast<widgets::ScreenView*>(harness->view());
    for (widgets::Widget* widget : screen->ui().find_all(
             [](const widgets::Widget& w) { return dynamic_cast<const widgets::Button*>(&w) != nullptr; })) {
      found.push_back(widget);
    }
    return found;
  }

  void expect_no_overlap_and_inside_window() const {
    const auto all = buttons();
    for (std::size_t i = 0; i < all.size(); ++i) {
      const engine::FRect a = all[i]->rect();
      EXPECT_GE(a.y, 200.0f) << all[i]->label_text() << " stays above the F1 hint";
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        const engine::FRect b = all[j]->rect();
        const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << all[i]->label_text() << " lies on " << all[j]->label_text();
      }
    }
  }

  int player_buttons() const {
    int count = 0;
    for (const widgets::Widget* button : buttons())
      count += button->label_text().starts_with("Spieler") || button->label_text().starts_with("Maxim");
    return count;
  }
};

TEST_F(ManyPlayers, TheStartScreenPagesThroughFortyPlayersAndStartsTheLongNamedOne) {
  open();
  write_players(40);  // 41 players with the long name
  finish_loading(*harness);
  start().setup();
  harness->window().show_view(harness->window().start_view);

  EXPECT_EQ(player_buttons(), 36) << "six rows of six between the choice line and the delete button";
  EXPECT_TRUE(harness->has_label("Seite 1 von 2"));
  EXPECT_FALSE(harness->has_label("Vorige Seite"));
  expect_no_overlap_and_inside_window();
  harness->frames(1);
  screenshot("errors_players.png");

  ASSERT_TRUE(harness->click_label("Nächste Seite"));
  EXPECT_EQ(player_buttons(), 5);
  EXPECT_TRUE(harness->has_label("Seite 2 von 2"));
  expect_no_overlap_and_inside_window();
  harness->tap(engine::key::PAGE_UP);
  EXPECT_TRUE(harness->has_label("Seite 1 von 2"));
  harness->scroll(640, 400, -1);
  EXPECT_TRUE(harness->has_label("Seite 2 von 2"));

  harness->tap(engine::key::PAGE_UP);  // the long name sorts before the "Spieler" on the first page
  const std::string shown = fitted_label(long_name, FONT_SIZE, 200 - 16);
  EXPECT_TRUE(shown.ends_with("\u2026")) << shown;
  EXPECT_TRUE(long_name.starts_with(shown.substr(0, shown.size() - 3)));
  ASSERT_TRUE(harness->click_label(shown));
  ASSERT_NE(harness->view_as<GameView>(), nullptr);
  EXPECT_EQ(gd.player_name, long_name);
}

TEST_F(ManyPlayers, TheDeletionScreenPagesToo_AndDeletesTheExactPlayer) {
  open();
  write_players(44);  // 45 players: 42 fit the deletion screen's seven rows
  finish_loading(*harness);
  start().setup();
  harness->window().show_view(harness->window().start_view);
  ASSERT_TRUE(harness->click_label("Einen Spieler löschen..."));
  ASSERT_NE(harness->view_as<DeleteView>(), nullptr);
  EXPECT_EQ(player_buttons(), 42);
  expect_no_overlap_and_inside_window();

  harness->tap(engine::key::PAGE_DOWN);
  EXPECT_EQ(player_buttons(), 3);
  harness->tap(engine::key::PAGE_UP);  // the long name sorts before the "Spieler" on the first page
  ASSERT_TRUE(harness->click_label(fitted_label(long_name, FONT_SIZE, 200 - 16)));
  EXPECT_FALSE(fs::exists(harness->player_file(long_name)));
  EXPECT_EQ(list_players().size(), 44u);
  EXPECT_NE(harness->view_as<StartView>(), nullptr);
}

TEST(LabelFitting, ShortNamesStayAndLongOnesEndInAnEllipsisWithinTheWidth) {
  EXPECT_EQ(fitted_label("Anna", 12, 184), "Anna");
  for (const std::string& name :
       {std::string(60, 'W'), std::string("Ärger-Über-Öl-Straße-mit-Umlauten-äöüäöüäöüäöü")}) {
    const std::string shown = fitted_label(name, 12, 184);
    EXPECT_TRUE(shown.ends_with("\u2026"));
    EXPECT_LE(engine::measure_text(shown, {.size = 12}).width, 184);
    EXPECT_EQ(engine::valid_utf8(shown), shown) << "never cut inside a character";
  }
}

// 9. Without a sound card the game says in one line of its own that it runs silently, and nothing else.
TEST(SoundStart, WithoutASoundCardOnlyTheGamesOwnLineIsPrinted) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = driver != nullptr ? driver : "";
  engine::audio::shutdown();
  unsetenv("SDL_AUDIODRIVER");
  testing::internal::CaptureStderr();
  engine::audio::init(false);
  const std::string errors = testing::internal::GetCapturedStderr();
  engine::audio::shutdown();
  if (driver != nullptr) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  engine::audio::init(true);

  // With a sound card nothing is said at all; without one, exactly the game's line.
  if (!errors.empty()) {
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("the game runs without sound"), std::string::npos) << errors;
  }
}

}  // namespace
