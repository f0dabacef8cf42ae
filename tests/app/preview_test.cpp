#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "content/data_files.hpp"
#include "content/fault.hpp"
#include "engine/keys.hpp"
#include "screens/book_view.hpp"
#include "screens/books_fixture.hpp"
#include "screens/help_view.hpp"
#include "screens/preview_files.hpp"
#include "screens/quiz_view.hpp"
#include "screens/start_view.hpp"
#include "store/game.hpp"

using screens::BookView;
using screens::HelpView;
using screens::PreviewFilesView;
using screens::QuizView;
using store::gd;

namespace {

using namespace testing_support;
namespace key = engine::key;

// The files under a folder, at any depth.
int files_under(const std::filesystem::path& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) count += entry.is_regular_file();
  return count;
}

// Starts an author's preview as `--preview` does: straight into the world once the maps are loaded, and into the
// file when one is given.
void start_preview(Harness& harness, std::optional<content::DataFile> file = std::nullopt) {
  harness.window().start_view->start_preview_when_loaded(std::move(file));
  finish_loading(harness);
  harness.frames(1);
}

content::DataFile data_file(const std::string& name) { return {*content::data_file_kind(name), name}; }

TEST(Preview, OpensHousesAndBooksOutOfOrderAndWritesNothing) {
  Harness harness{books_root()};
  World world{harness};
  start_preview(harness);
  ASSERT_TRUE(world.is_current()) << "straight into the world, without the start screen's name";
  EXPECT_TRUE(gd.is_preview());
  EXPECT_EQ(gd.player_name, "Vorschau");

  // The gate of house 02 asks its quiz although house 01 is unsolved.
  world.place(12, 11);
  world.walk(key::UP);
  ASSERT_NE(harness.view_as<QuizView>(), nullptr);
  harness.tap(key::ESCAPE);
  ASSERT_TRUE(world.is_current());

  // House 01's door opens without its quiz, and its second book before the first.
  world.enter_house(1);
  ASSERT_EQ(world.view().cur_map_name, "room_01");
  world.place(4, 5);
  world.walk(key::UP);
  ASSERT_NE(harness.view_as<BookView>(), nullptr);
  EXPECT_TRUE(harness.has_label("Buch 2 - Rechnen"));
  ASSERT_TRUE(harness.click_label("Zwei"));
  ASSERT_TRUE(harness.click_label("Ok"));
  EXPECT_TRUE(gd.get_books()["01"]["02"][0].get<bool>()) << "progress is kept in memory for the session";
  harness.tap(key::ESCAPE);
  ASSERT_TRUE(world.is_current());

  // Back in the city, Ctrl+2 jumps to the door of house 02 as in any game, and the door opens without its quiz.
  world.place(3, 9);
  world.walk(key::DOWN, 40, false);
  ASSERT_EQ(world.view().cur_map_name, "city");
  world.enter_house(2);
  EXPECT_EQ(world.view().cur_map_name, "room_02");

  EXPECT_EQ(files_under(harness.data_dir()), 0) << "a preview writes no player file";
}

// The second visit also says the faults the edit brought, as the world check finds them (a misspelt key, which
// the book's reader passes over).
TEST(Preview, ABookEditedBetweenTwoVisitsShowsTheEditAndSaysItsFaults) {
  ChangedContent changed{};
  Harness harness{changed.root()};
  World world{harness};
  start_preview(harness);
  ASSERT_TRUE(world.is_current());

  world.enter_house(1);
  world.place(3, 5);
  world.walk(key::UP);
  ASSERT_NE(harness.view_as<BookView>(), nullptr);
  EXPECT_TRUE(harness.has_label("Buch 1 - Zählen"));
  harness.tap(key::ESCAPE);
  ASSERT_TRUE(world.is_current());

  const auto file = changed.root() / "res" / "data" / "book_01_01.json";
  std::string text = read_text(file);
  text.replace(text.find("Zählen"), std::string("Zählen").size(), "Zählen bis fünf");
  text.replace(text.find('{'), 1, "{\"Bilderr\": [], ");
  write_text(file, text);

  content::FaultCollector said;
  world.place(3, 5);
  world.walk(key::UP);
  ASSERT_NE(harness.view_as<BookView>(), nullptr);
  EXPECT_TRUE(harness.has_label("Buch 1 - Zählen bis fünf"));
  EXPECT_TRUE(std::any_of(said.faults().begin(), said.faults().end(), [](const content::Fault& fault) {
    return fault.file == "data/book_01_01.json" && fault.key == "Bilderr";
  }));
}

// A file given to --preview opens at once; Escape returns to the world where its tile is, else it ends the preview.
TEST(Preview, AGivenFileOpensAtOnceAndEscapeLeadsToItsTile) {
  const struct {
    std::string file;
    std::string shown;  // a label of the file's screen
    std::string map;    // where Escape leaves the player, "" where it ends the preview
    int column, row;
  } cases[] = {
      {"book_01_02.json", "Buch 2 - Rechnen", "room_01", 4, 3},
      {"quiz_02.json", "", "city", 12, 9},
      {"help_01_03.json", "", "room_01", 8, 9},
      {"diplom.json", "", "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Harness harness{books_root()};
    World world{harness};
    start_preview(harness, data_file(c.file));
    ASSERT_FALSE(world.is_current());
    if (c.file.starts_with("book")) EXPECT_NE(harness.view_as<BookView>(), nullptr);
    if (c.file.starts_with("quiz")) EXPECT_NE(harness.view_as<QuizView>(), nullptr);
    if (c.file.ends_with("3.json") || c.map.empty()) EXPECT_NE(harness.view_as<HelpView>(), nullptr);
    if (!c.shown.empty()) EXPECT_TRUE(harness.has_label(c.shown));

    harness.tap(key::ESCAPE);
    harness.frames(1);
    if (c.map.empty()) {
      EXPECT_TRUE(harness.window().closed()) << "a page without a tile ends the preview";
      continue;
    }
    ASSERT_TRUE(world.is_current());
    EXPECT_EQ(world.view().cur_map_name, c.map);
    EXPECT_TRUE(world.stands_on(c.column, c.row));
    harness.frames(5);
    EXPECT_TRUE(world.is_current()) << "standing on the tile does not open it again";
  }
}

TEST(Preview, F3ListsEveryBookQuizAndPageAndOpensAnyOfThem) {
  Harness harness{books_root()};
  World world{harness};
  start_preview(harness);
  ASSERT_TRUE(world.is_current());

  harness.tap(key::F3);
  ASSERT_NE(harness.view_as<PreviewFilesView>(), nullptr);
  for (const char* file : {"book_00_00.json", "book_02_01.json", "quiz_01.json", "info_01_01.json", "room_00.json"})
    EXPECT_TRUE(harness.has_label(file)) << file;
  harness.tap(key::F3);
  EXPECT_NE(harness.view_as<PreviewFilesView>(), nullptr) << "the list does not open over itself";
  harness.tap(key::ESCAPE);
  ASSERT_TRUE(world.is_current()) << "back where the list was opened";

  // By the mouse: a quiz, whose Escape leads to its gate.
  harness.tap(key::F3);
  ASSERT_TRUE(harness.click_label("quiz_01.json"));
  ASSERT_NE(harness.view_as<QuizView>(), nullptr);
  harness.tap(key::ESCAPE);
  ASSERT_TRUE(world.is_current());
  EXPECT_EQ(world.view().cur_map_name, "city");
  EXPECT_TRUE(world.stands_on(2, 11));

  // By the keys alone: the focus starts on the first file, the exam; the arrow moves it to the next book.
  harness.tap(key::F3);
  harness.frames(1);
  harness.tap(key::RIGHT);
  harness.tap(key::RETURN);
  ASSERT_NE(harness.view_as<BookView>(), nullptr);
  EXPECT_TRUE(harness.has_label("Buch 1 - Zählen"));
  harness.tap(key::ESCAPE);
  ASSERT_TRUE(world.is_current());

  // A page without a tile returns to the list.
  harness.tap(key::F3);
  ASSERT_TRUE(harness.click_label("info_01_01.json"));
  ASSERT_NE(harness.view_as<HelpView>(), nullptr);
  harness.tap(key::ESCAPE);
  EXPECT_NE(harness.view_as<PreviewFilesView>(), nullptr);
}

TEST(Preview, TheListOfAWorldWithManyFilesTurnsItsPages) {
  ChangedContent changed{};
  for (int n = 1; n <= 60; ++n) {
    write_text(changed.root() / "res" / "data" / ("seite_" + std::to_string(100 + n) + ".json"),
               R"({"Titel": "Seite )" + std::to_string(n) + R"(", "Text": ["Eine von vielen."]})");
  }
  Harness harness{changed.root()};
  World world{harness};
  start_preview(harness);
  harness.tap(key::F3);
  ASSERT_NE(harness.view_as<PreviewFilesView>(), nullptr);
  EXPECT_TRUE(harness.has_label("Seite 1 von 2"));
  EXPECT_FALSE(harness.has_label("seite_160.json"));
  harness.tap(key::PAGE_DOWN);
  EXPECT_TRUE(harness.has_label("Seite 2 von 2"));
  ASSERT_TRUE(harness.click_label("seite_160.json"));
  ASSERT_NE(harness.view_as<HelpView>(), nullptr);
  EXPECT_TRUE(harness.has_label("Seite 60"));
}

TEST(Preview, F3DoesNothingInAGame) {
  Harness harness{books_root()};
  World world{harness};
  start_game_as(harness, "Lena");
  ASSERT_TRUE(world.is_current());
  harness.tap(key::F3);
  EXPECT_TRUE(world.is_current());
}

}  // namespace
