// The shipped demo world with one fault at a time, played through the harness: nothing crashes, and each fault
// gets the reaction the game defines for it (a message, a fallback or a skip), with its line on stderr.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "engine/keys.hpp"
#include "harness/task_host_view.hpp"
#include "harness/temp_dir.hpp"
#include "screens/audio_view.hpp"
#include "screens/book_view.hpp"
#include "screens/books_fixture.hpp"
#include "screens/game_view.hpp"
#include "screens/help_view.hpp"
#include "screens/image_view.hpp"
#include "screens/quiz_view.hpp"
#include "store/game.hpp"
#include "tasks/memory.hpp"
#include "tasks/wortsuche.hpp"
#include "widgets/message_box.hpp"

using screens::AudioView;
using screens::BookView;
using screens::HelpView;
using screens::ImageView;
using screens::QuizView;
using tasks::Memory;
using tasks::Wortsuche;
using widgets::MessageBox;

namespace {

namespace fs = std::filesystem;
namespace key = engine::key;
using namespace testing_support;
using Json = nlohmann::ordered_json;

// ---- Faults, applied to the copy's "res" folder ----

using Fault = std::function<void(const fs::path& res)>;

Fault not_json(const std::string& data_file) {
  return [data_file](const fs::path& res) { write_text(res / "data" / data_file, "{\"Titel\": \"kaputt\", "); };
}

Fault missing(const std::string& file) {
  return [file](const fs::path& res) { ASSERT_TRUE(fs::remove(res / file)) << file; };
}

Json read_json(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

Fault edit(const std::string& file, std::function<void(Json&)> change) {
  return [file, change](const fs::path& res) {
    Json json = read_json(res / file);
    change(json);
    write_text(res / file, json.dump(2));
  };
}

Fault edit_task(const std::string& book_file, std::size_t task, std::function<void(Json&)> change) {
  return edit("data/" + book_file, [task, change](Json& book) { change(book["Aufgaben"].at(task)); });
}

// ---- Reaching the place as a learner, and what must be seen there ----

struct Game {
  Harness& harness;
  World world{harness};

  engine::View* view() const { return harness.view(); }
  bool in_world() const { return world.is_current(); }
  void show(const engine::ViewPtr& view) const { harness.window().show_view(view); }
  std::shared_ptr<BookView> open_book(const std::string& room, const std::string& book) const {
    auto view = std::make_shared<BookView>(room, book);
    show(view);
    return view;
  }
  // The task entry of a book as the book reads it from the copy, shown on its own.
  std::shared_ptr<TaskHostView> show_book_task(const std::string& book_file, std::size_t task) const {
    const auto book = content::read_data_file(book_file);
    return show_task(harness, book ? content::array(*book, "Aufgaben").at(task) : content::Json());
  }
};

std::string message_of(const widgets::UIManager& ui) {
  for (const auto& widget : ui.widgets()) {
    if (const auto* box = dynamic_cast<const MessageBox*>(widget.get())) return box->text_area().text();
  }
  return "";
}

struct BrokenCase {
  std::string name;
  Fault fault;
  std::function<void(const Game&)> play;  // reaches the place and checks what the learner sees there
  std::string stderr_names;               // what the maintainer's line on stderr names; empty: no line needed
  std::string player_file = "";           // a player's file written before the game starts
};

// Names a case in the test's output instead of its bytes.
void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }

const std::string TASK_ERROR = "Diese Aufgabe enthält einen Fehler und kann nicht bewertet werden.";

std::vector<BrokenCase> cases() {
  return {
      {"BookNotJson", not_json("book_01_01.json"),
       [](const Game& game) {
         // Treated as an absent book: an empty book that Escape leaves, and the progress made before is kept.
         auto book = game.open_book("01", "01");
         EXPECT_TRUE(book->tasks.empty());
         EXPECT_FALSE(game.harness.has_label("Bild: Stromkreis"));
         game.harness.tap(key::ESCAPE);
         EXPECT_TRUE(game.in_world());
         EXPECT_EQ(game.harness.read_player("Lena")["books"]["01"]["01"], Json::parse("[true, true, false]"));
       },
       "book_01_01.json", R"({"books": {"01": {"01": [true, true, false]}}})"},
      {"QuizNotJson", not_json("quiz_01.json"),
       [](const Game& game) {
         // An empty pool: straight back to the world, and no key.
         game.show(std::make_shared<QuizView>("01"));
         game.harness.frames(2);
         EXPECT_TRUE(game.in_world());
         EXPECT_FALSE(game.harness.read_player("Lena")["room_keys"].contains("01"));
       },
       "quiz_01.json"},
      {"PageNotJson", not_json("info_01_01.json"),
       [](const Game& game) {
         // F1 in the book still opens the (now empty) info page, and Escape returns to the book.
         auto book = game.open_book("01", "01");
         game.harness.tap(key::F1);
         EXPECT_NE(dynamic_cast<HelpView*>(game.view()), nullptr);
         game.harness.frames(2);
         game.harness.tap(key::ESCAPE);
         EXPECT_EQ(game.view(), book.get());
       },
       "info_01_01.json"},
      {"MissingPicture", missing("images/stromkreis.png"),
       [](const Game& game) {
         // The image view opens without a picture and returns to the book.
         auto book = game.open_book("01", "01");
         ASSERT_TRUE(game.harness.click_label("Bild: Stromkreis"));
         EXPECT_NE(dynamic_cast<ImageView*>(game.view()), nullptr);
         game.harness.frames(3);
         game.harness.tap(key::ESCAPE);
         EXPECT_EQ(game.view(), book.get());
       },
       ""},
      {"MissingAnimationStrip", missing("images/anim_strom.png"),
       [](const Game& game) {
         auto book = game.open_book("01", "01");
         ASSERT_TRUE(game.harness.click_label("Film: Strom fließt"));
         EXPECT_NE(dynamic_cast<ImageView*>(game.view()), nullptr);
         game.harness.frames(60);  // four seconds of frames that would run the strip
         game.harness.tap(key::ESCAPE);
         EXPECT_EQ(game.view(), book.get());
       },
       ""},
      {"MissingCardPicture", missing("images/sym_batterie.png"),
       [](const Game& game) {
         // A plain card stands in; the deal is complete.
         auto host = game.show_book_task("book_01_01.json", 2);
         ASSERT_TRUE(host);
         EXPECT_EQ(dynamic_cast<Memory&>(host->task()).karten.size(), 16u);
         game.harness.frames(2);
       },
       "sym_batterie.png"},
      {"MissingSound", missing("sounds/funki_stromkreis.wav"),
       [](const Game& game) {
         // The audio view opens and stays silent whatever is pressed.
         auto book = game.open_book("01", "01");
         game.harness.clear_sounds();
         ASSERT_TRUE(game.harness.click_label("Funki hören"));
         EXPECT_NE(dynamic_cast<AudioView*>(game.view()), nullptr);
         for (const int pressed : {key::SPACE, key::from_char('0'), key::from_char('+'), key::from_char('-')})
           game.harness.tap(pressed);
         game.harness.frames(3);
         EXPECT_EQ(game.harness.plays_of("funki_stromkreis.wav"), 0);
         game.harness.tap(key::ESCAPE);
         EXPECT_EQ(game.view(), book.get());
       },
       ""},
      {"MissingAvatar", missing("avatars/fox.png"),
       [](const Game& game) {
         // The player's avatar cannot be read: the world still runs and the player still walks.
         ASSERT_TRUE(game.in_world());
         const float x = game.world.view().player_sprite->center_x;
         game.world.walk(key::RIGHT, 20);
         EXPECT_NE(game.world.view().player_sprite->center_x, x);
       },
       "", R"({"avatar": "fox.png"})"},
      {"MissingTileset", missing("tiles/world.png"),
       [](const Game& game) {
         ASSERT_TRUE(game.in_world());
         game.world.walk(key::RIGHT, 20);
         EXPECT_TRUE(game.in_world());
       },
       ""},
      {"MapWithoutDoors",
       edit("maps/city.json",
            [](Json& map) {
              auto& layers = map["layers"];
              for (auto it = layers.begin(); it != layers.end(); ++it) {
                if ((*it)["name"] == "doors") {
                  layers.erase(it);
                  break;
                }
              }
            }),
       [](const Game& game) {
         // No door leads anywhere: the jump to a house's door does nothing and the player stays in the city.
         ASSERT_TRUE(game.in_world());
         const auto& view = game.world.view();
         const std::pair<float, float> before{view.player_sprite->center_x, view.player_sprite->center_y};
         game.harness.tap(key::NUM_1, engine::mod::CTRL);
         EXPECT_EQ(before, std::make_pair(view.player_sprite->center_x, view.player_sprite->center_y));
         game.world.walk(key::UP, 30);
         EXPECT_EQ(game.world.view().cur_map_name, "city");
       },
       "", R"({"room_keys": {"01": true}})"},
      {"DoorToMissingMap", missing("maps/room_01.json"),
       [](const Game& game) {
         // The player owns the key and walks into the door: nothing opens, the city stays.
         ASSERT_TRUE(game.in_world());
         game.world.enter_house(1);
         EXPECT_TRUE(game.in_world());
         EXPECT_EQ(game.world.view().cur_map_name, "city");
       },
       "die Karte \"room_01\" gibt es nicht", R"({"room_keys": {"01": true}})"},
      {"FormulaWithRefusedName",
       edit_task("book_02_01.json", 1, [](Json& task) { task["Richtig"] = "system(mA) / 1000"; }),
       [](const Game& game) {
         // The learner is told that the task is broken; nothing is judged right.
         auto host = game.show_book_task("book_02_01.json", 1);
         ASSERT_TRUE(host);
         game.harness.type("0.05");
         game.harness.tap(key::RETURN);
         EXPECT_EQ(message_of(host->ui()), TASK_ERROR + "\n\nDie Verwendung von 'system' ist nicht erlaubt.");
         EXPECT_FALSE(host->task().correct);
       },
       "system(mA) / 1000"},
      {"ZahlWithoutVariablen", edit_task("book_02_01.json", 1, [](Json& task) { task.erase("Variablen"); }),
       [](const Game& game) {
         auto host = game.show_book_task("book_02_01.json", 1);
         ASSERT_TRUE(host);
         game.harness.type("0.05");
         game.harness.tap(key::RETURN);
         EXPECT_EQ(message_of(host->ui()), TASK_ERROR + "\n\nDie Verwendung von 'mA' ist nicht erlaubt.");
         EXPECT_FALSE(host->task().correct);
       },
       "mA / 1000"},
      {"WordTooLongForItsGrid",
       edit_task("book_01_02.json", 1, [](Json& task) { task["Worte"].push_back("ELEKTRIZITAETSVERSORGUNG"); }),
       [](const Game& game) {
         // The grid of 14 grows to hold the word of 24 letters.
         auto host = game.show_book_task("book_01_02.json", 1);
         ASSERT_TRUE(host);
         const auto& wortsuche = dynamic_cast<Wortsuche&>(host->task());
         EXPECT_EQ(wortsuche.raster, 25);
         EXPECT_EQ(wortsuche.words.size(), 9u);
         EXPECT_EQ(wortsuche.karten.size(), 25u * 25u);
       },
       ""},
      {"WordTooLongForAnyGrid",
       edit_task("book_01_02.json", 1,
                 [](Json& task) { task["Worte"].push_back("ELEKTRIZITAETSVERSORGUNGSNETZBETREIBER"); }),
       [](const Game& game) {
         // A word longer than the biggest grid leaves the list (and the grid); the others are still there to find.
         auto host = game.show_book_task("book_01_02.json", 1);
         ASSERT_TRUE(host);
         const auto& words = dynamic_cast<Wortsuche&>(host->task()).words;
         EXPECT_EQ(words.size(), 8u);
         EXPECT_EQ(std::count(words.begin(), words.end(), "ELEKTRIZITAETSVERSORGUNGSNETZBETREIBER"), 0);
       },
       "ELEKTRIZITAETSVERSORGUNGSNETZBETREIBER"},
      {"MemoryWithFifteenCards", edit_task("book_01_01.json", 2, [](Json& task) { task["Karten"].erase(15); }),
       [](const Game& game) {
         // The cards there are are dealt.
         auto host = game.show_book_task("book_01_01.json", 2);
         ASSERT_TRUE(host);
         EXPECT_EQ(dynamic_cast<Memory&>(host->task()).karten.size(), 15u);
         game.harness.frames(2);
       },
       ""},
  };
}

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsPlayedWithoutACrashAndGetsItsReaction) {
  const BrokenCase& broken = GetParam();
  TempDir root("funkelwerk-broken");
  fs::copy(fs::path(FUNKELWERK_SOURCE_ROOT) / "res", root.path() / "res", fs::copy_options::recursive);
  broken.fault(root.path() / "res");
  if (HasFatalFailure()) return;

  testing::internal::CaptureStderr();
  {
    Harness harness(root.path());
    if (!broken.player_file.empty()) write_player(harness, "Lena", broken.player_file);
    start_game_as(harness, "Lena");
    // The city's map hint greets a new arrival; it is closed like any help page.
    for (int i = 0; i < 3 && harness.view() != harness.window().game_view.get(); ++i) harness.tap(key::ESCAPE);
    broken.play(Game{harness});
  }
  const std::string log = testing::internal::GetCapturedStderr();
  if (!broken.stderr_names.empty()) {
    EXPECT_NE(log.find(broken.stderr_names), std::string::npos) << log;
  }
}

INSTANTIATE_TEST_SUITE_P(DemoWorld, BrokenContent, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
