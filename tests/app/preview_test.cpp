#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "content/fault.hpp"
#include "engine/keys.hpp"
#include "screens/book_view.hpp"
#include "screens/books_fixture.hpp"
#include "screens/quiz_view.hpp"
#include "screens/start_view.hpp"
#include "store/game.hpp"

using screens::BookView;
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

// Starts an author's preview as `--preview` does: straight into the world once the maps are loaded.
void start_preview(Harness& harness) {
  harness.window().start_view->start_preview_when_loaded();
  finish_loading(harness);
  harness.frames(1);
}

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

}  // namespace
