// Plays the authors' template world in docs/vorlage headless, as a learner would: the gate quiz, every book of
// house 1 in order with each kind of task, a book's F1 page, the labyrinth with its help tile, the final notice,
// the final exam and the diploma. The game must report no content fault on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "assets/learner.hpp"
#include "content/catalogue.hpp"
#include "content/fault.hpp"
#include "engine/keys.hpp"
#include "harness/temp_dir.hpp"
#include "screens/book_view.hpp"
#include "screens/game_view.hpp"
#include "screens/help_view.hpp"
#include "screens/menu_view.hpp"
#include "screens/quiz_view.hpp"
#include "screens/world_fixture.hpp"
#include "store/game.hpp"
#include "tasks/frage.hpp"

using screens::BookView;
using screens::HelpView;
using screens::MenuView;
using screens::QuizView;
using store::gd;
using tasks::Frage;

namespace {

using namespace testing_support;
namespace key = engine::key;

// An application root whose "res" is the template.
class TemplateRoot {
 public:
  TemplateRoot() {
    std::filesystem::create_directory_symlink(std::filesystem::path(FUNKELWERK_SOURCE_ROOT) / "docs" / "vorlage",
                                              folder_.path() / "res");
  }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempDir folder_{"funkelwerk-vorlage"};
};

constexpr int DOOR_COLUMN = 9;  // house 1's door in the town, row 11

// The book tiles of house 1 stand in row 4; each is reached from the row below.
const Tile BOOK_TILES[] = {{2, 4}, {4, 4}, {7, 4}, {9, 4}};
const Tile LABYRINTH_TILE{11, 4};
const Tile HELP_TILE{12, 8};
const Tile CORRECT_TILE{11, 7};
const Tile WRONG_TILE{2, 7};

class TemplatePlaythrough : public ::testing::Test {
 protected:
  TemplateRoot root;
  content::FaultCollector faults;
  Harness harness{root.path(), 7};
  Learner learner{harness};
};

TEST_F(TemplatePlaythrough, FromTheGateToTheDiploma) {
  start_game_as(harness, "Lea");
  learner.close_hint();

  // The secret Simon game: never solved, left with Escape.
  for (const char letter : {'f', 'u', 'n'}) harness.tap(key::from_char(letter));
  ASSERT_NE(harness.view_as<QuizView>(), nullptr);
  harness.tap(key::ESCAPE);
  ASSERT_TRUE(learner.in_world());

  ASSERT_NO_FATAL_FAILURE(learner.win_key(1));
  harness.tap(key::NUM_1, engine::mod::CTRL);
  learner.walk({{DOOR_COLUMN, 11}});
  ASSERT_EQ(learner.world().cur_map_name, content::room_map("01"));
  learner.close_hint();

  learner.walk({{6, 5}});
  for (std::size_t b = 0; b < std::size(BOOK_TILES); ++b) {
    SCOPED_TRACE("book " + std::to_string(b + 1));
    const Tile tile = BOOK_TILES[b];
    learner.walk({{tile.first, 5}, tile});
    if (b == 0) {
      harness.tap(key::F1);
      ASSERT_NE(harness.view_as<HelpView>(), nullptr) << "the book's F1 page";
      harness.tap(key::ESCAPE);
    }
    ASSERT_NO_FATAL_FAILURE(learner.work_book("01", content::two_digits(static_cast<int>(b) + 1)));
    ASSERT_TRUE(learner.in_world());
  }

  // The labyrinth: a wrong answer locks the book and sets the player on the wrong tile; the book stays shut
  // until the help tile has been visited; a right answer leads to the correct tile.
  const auto file = content::read_data_file(content::book_file("01", "05"));
  ASSERT_TRUE(file.has_value());
  const content::Json& exit_entry = content::array(*file, "Aufgaben").back();
  learner.walk({{LABYRINTH_TILE.first, 5}, LABYRINTH_TILE});
  auto labyrinth = harness.view_as<BookView>();
  ASSERT_NE(labyrinth, nullptr);
  learner.answer_question(dynamic_cast<Frage&>(*labyrinth->tasks.back()), exit_entry, false);
  ASSERT_TRUE(learner.in_world());
  harness.frames(1);
  EXPECT_EQ(learner.here(), WRONG_TILE);
  EXPECT_TRUE(gd.is_book_locked("01", "05"));
  learner.walk({{WRONG_TILE.first, 5}, {LABYRINTH_TILE.first, 5}, LABYRINTH_TILE});
  EXPECT_TRUE(learner.in_world()) << "a locked book stays shut";
  EXPECT_EQ(learner.world().hint_message, "Suche nach Hilfe.");
  learner.walk({{HELP_TILE.first, 5}, HELP_TILE});
  ASSERT_NE(harness.view_as<HelpView>(), nullptr) << "the help tile";
  harness.tap(key::ESCAPE);
  EXPECT_FALSE(gd.is_book_locked("01", "05"));
  learner.walk({{HELP_TILE.first, 5}, {LABYRINTH_TILE.first, 5}, LABYRINTH_TILE});
  labyrinth = harness.view_as<BookView>();
  ASSERT_NE(labyrinth, nullptr);
  learner.answer_question(dynamic_cast<Frage&>(*labyrinth->tasks.back()), exit_entry);
  ASSERT_TRUE(learner.in_world());
  harness.frames(1);
  EXPECT_EQ(learner.here(), CORRECT_TILE);
  EXPECT_TRUE(gd.has_all_tasks());

  // Out into the town with every task solved: the final notice.
  learner.walk({{6, CORRECT_TILE.second}, {6, 9}});
  ASSERT_EQ(learner.world().cur_map_name, "city");
  ASSERT_NE(harness.view_as<HelpView>(), nullptr) << "the final notice";
  EXPECT_TRUE(gd.get_final());
  harness.tap(key::ESCAPE);

  harness.tap(key::M);
  ASSERT_NE(harness.view_as<MenuView>(), nullptr);
  ASSERT_TRUE(harness.click_label("Abschlussprüfung"));
  ASSERT_NO_FATAL_FAILURE(learner.work_book("00", "00"));
  ASSERT_NE(harness.view_as<HelpView>(), nullptr) << "the diploma";
  harness.tap(key::ESCAPE);
  EXPECT_TRUE(harness.window().closed());

  for (const content::Fault& fault : faults.faults()) ADD_FAILURE() << content::format(fault);
}

}  // namespace
