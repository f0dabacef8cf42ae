/*
 * Tests the book screen inside the small fixture game. Most tests show a book whose tasks are
 * swapped for scripted ones that answer on a key. They drive it with taps, clicks and frames, then
 * check the saved player file and the shared state gd. In the Books fixture, world.is_current()
 * tells when a book has handed control back to the world. The BooksOwnContent tests build their
 * own Harness over changed content, because they need files the fixture game lacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "engine/keys.hpp"
#include "screens/audio_view.hpp"
#include "screens/book_view.hpp"
#include "screens/books_fixture.hpp"
#include "screens/help_view.hpp"
#include "screens/image_view.hpp"
#include "store/game.hpp"

using screens::AudioView;
using screens::BookView;
using screens::HelpView;
using screens::ImageView;
using store::gd;

namespace {

using namespace testing_support;
namespace key = engine::key;

// ScriptedTask reacts to these letters: 'r' answers right and calls back, 'f' calls back only for
// an exit task, and 'p' counts as solved without calling back.
const int RIGHT_ANSWER = key::from_char('r');
const int WRONG_ANSWER = key::from_char('f');
const int SOLVED_PUZZLE = key::from_char('p');

class Books : public ::testing::Test {
 protected:
  // Every Books test begins inside a running game as Lena, so her player file exists for flags()
  // and read_player to read.
  void SetUp() override { start_game_as(harness, "Lena"); }

  void show(const engine::ViewPtr& view) { harness.window().show_view(view); }
  // Reads the saved player file rather than gd, so it checks what was written to disk. It gives
  // one book's solved flags in task order, e.g. {true, false} after the first of two tasks is
  // solved.
  std::vector<bool> flags(const std::string& room_nr, const std::string& book_nr) {
    std::vector<bool> result;
    const auto player = harness.read_player("Lena");  // kept: the loop must not walk a destroyed temporary
    for (const auto& flag : player["books"][room_nr][book_nr]) result.push_back(flag.get<bool>());
    return result;
  }

  // The declaration order matters: World keeps a reference to the harness, so harness must be
  // built first.
  Harness harness{books_root()};
  World world{harness};
};

TEST_F(Books, TheTitleBarNamesTheBookByItsNumber) {
  const struct {
    std::string room_nr, book_nr, title;
  } cases[] = {
      {"01", "01", "Buch 1 - Zählen"},
      {"01", "10", "Buch 10 - "},  // no such file: an empty title
      {"00", "00", "Abschlussprüfung"},
  };
  // Each case shows a fresh BookView; the "10" case has no content file and still gets a title
  // with an empty name part.
  for (const auto& c : cases) {
    show(std::make_shared<BookView>(c.room_nr, c.book_nr));
    EXPECT_TRUE(harness.has_label(c.title)) << c.title;
  }
  EXPECT_FALSE(harness.read_player("Lena")["books"].contains("00")) << "the final exam is never recorded";
  EXPECT_FALSE(harness.read_player("Lena")["books"]["01"].contains("10")) << "an absent book is not recorded";
}

TEST_F(Books, EveryVisitStartsAtTheFirstTaskAndRecordsEachSolvedOne) {
  // Task 1 is left solved and task 0 unsolved, so the stored flags are {false, true}. The later
  // right answer turns them into {true, true} without touching task 1.
  gd.set_task("01", "01", 0);
  gd.set_task("01", "01", 1);
  gd.reset_task("01", "01", 0);
  auto book = scripted_book("01", "01", {false, false});
  show(book);
  EXPECT_EQ(book->cur_task, 0) << "solved earlier, yet the book starts again at task 0";
  EXPECT_TRUE(harness.has_label(ScriptedTask::LABEL));

  harness.tap(RIGHT_ANSWER);
  EXPECT_EQ(book->cur_task, 1);
  EXPECT_EQ(flags("01", "01"), (std::vector<bool>{true, true}));
  EXPECT_EQ(harness.view(), book.get()) << "the next task is shown";

  harness.tap(key::ESCAPE);  // leaving an unsolved task records nothing
  EXPECT_TRUE(world.is_current());
  EXPECT_EQ(flags("01", "01"), (std::vector<bool>{true, true}));

  // A second visit with a fresh book: two right answers in a row, and the second one, on the last
  // task, leaves the book.
  book = scripted_book("01", "01", {false, false});
  show(book);
  harness.tap(RIGHT_ANSWER);
  harness.tap(RIGHT_ANSWER);
  EXPECT_TRUE(world.is_current()) << "the last task returns to the world at once";
  EXPECT_TRUE(gd.has_all_tasks("01", "01"));
}

// For the teacher's report: the wrong answers before the right one and the day of the last answer, per task, and
// the day of the game, which started in SetUp. Only the shape of a day is checked: the test runs on any day.
TEST_F(Books, EachJudgedAnswerIsNotedWithItsDayAndTheGameWithItsStart) {
  // Only the pattern of four, two and two digits is checked, so the test passes on any date.
  const auto is_iso_day = [](const nlohmann::ordered_json& day) {
    return day.is_string() && std::regex_match(day.get<std::string>(), std::regex(R"(\d{4}-\d{2}-\d{2})"));
  };
  show(std::make_shared<BookView>("01", "02"));
  // Two wrong answers and then the right one, each confirmed with Ok, so the first task's record
  // must read wrong = 2.
  for (const char* answer : {"Drei", "Drei", "Zwei"}) {
    ASSERT_TRUE(harness.click_label(answer)) << answer;
    ASSERT_TRUE(harness.click_label("Ok"));
  }
  const auto player = harness.read_player("Lena");
  const auto& tasks = player["task_attempts"]["01"]["02"];
  ASSERT_EQ(tasks.size(), 1u) << "the second task is not answered yet";
  EXPECT_EQ(tasks[0]["wrong"], 2);
  EXPECT_TRUE(is_iso_day(tasks[0]["last"])) << tasks[0];
  // Only the right answer set a flag, and the second task's flag stays in place as false.
  EXPECT_EQ(flags("01", "02"), (std::vector<bool>{true, false})) << "the flags keep their shape";
  EXPECT_TRUE(is_iso_day(player["last_played"])) << player;

  // The final exam's answers are not kept.
  show(std::make_shared<BookView>("00", "00"));
  // One answer in the final exam must not create any "00" entry under task_attempts.
  ASSERT_TRUE(harness.click_label("Fünf"));
  EXPECT_FALSE(harness.read_player("Lena")["task_attempts"].contains("00"));
}

TEST_F(Books, ATaskOfUnknownKindIsPassedOverUnrecorded) {
  // Three stored flags match the three entries, so the null middle entry still has a flag, which
  // stays false.
  gd.init_book("01", "02", 3);
  // The null entry stands for a task of unknown kind; after task 0 the book moves straight to
  // index 2.
  auto book = scripted_book("01", "02", {false, std::nullopt, false});
  show(book);
  harness.tap(RIGHT_ANSWER);
  EXPECT_EQ(book->cur_task, 2) << "later tasks keep their positions";
  EXPECT_EQ(harness.view(), book.get());
  harness.tap(RIGHT_ANSWER);
  EXPECT_TRUE(world.is_current());
  EXPECT_EQ(flags("01", "02"), (std::vector<bool>{true, false, true}));

  // A leading entry of an unknown kind: the book opens at the first task that exists.
  book = scripted_book("01", "02", {std::nullopt, false});
  show(book);
  EXPECT_EQ(book->cur_task, 1);
  EXPECT_TRUE(harness.has_label(ScriptedTask::LABEL));

  // A book whose every entry is of an unknown kind shows its theory until Escape, as a book without tasks does.
  book = scripted_book("01", "02", {std::nullopt, std::nullopt});
  show(book);
  EXPECT_EQ(harness.view(), book.get());
  EXPECT_FALSE(harness.has_label(ScriptedTask::LABEL));
  harness.tap(key::ESCAPE);
  EXPECT_TRUE(world.is_current());
}

// The book file holds one task with an unknown Art and one with no Art. Both must be reported on
// stderr while loading, and only once.
TEST(BooksOwnContent, AnUnknownKindInTheFileIsNamedOnStderr) {
  ChangedContent content({{"book_01_02.json", R"({"Aufgaben": [{"Art": "frage"}, {"Aufgabe": ["ohne Art"]}]})"}});
  Harness own{content.root()};
  ::testing::internal::CaptureStderr();
  start_game_as(own, "Mia");
  BookView book("01", "02");
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Said once each, as loading ended (the file is one line long), and not again as the book opens.
  for (const std::string line : {"data/book_01_02.json:1: Fehler: Aufgabe 1, \"Art\": \"frage\" ist keine bekannte Art",
                                 "data/book_01_02.json:1: Fehler: Aufgabe 2, \"Art\": fehlt"}) {
    // The search for a second copy starts just after the first match, so a repeated line fails the
    // test.
    const auto first = said.find(line);
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find(line, first + 1), std::string::npos) << said;
  }
  // Unknown entries keep their places in the task list, so the list still has two entries.
  EXPECT_EQ(book.tasks.size(), 2u);
  EXPECT_EQ(own.read_player("Mia")["books"]["01"]["02"].size(), 2u) << "every entry keeps its flag";
}

TEST_F(Books, AnExitTaskEndsTheBookAndLocksOrUnlocksIt) {
  // A fresh exit book for each answer. Wrong and Escape both leave the book locked with flag
  // false; only a right answer unlocks it and sets the flag.
  for (const int answer : {WRONG_ANSWER, key::ESCAPE, RIGHT_ANSWER}) {
    auto book = scripted_book("01", "03", {true});
    show(book);
    harness.tap(answer);
    EXPECT_TRUE(world.is_current()) << answer;
    const bool right = answer == RIGHT_ANSWER;
    EXPECT_EQ(gd.is_book_locked("01", "03"), !right) << answer;
    EXPECT_EQ(flags("01", "03"), std::vector<bool>{right}) << answer;
    EXPECT_EQ(book->cur_task, 0) << "an exit task does not move on";
  }
}

// F1 is pressed while task 1 is current, to show that the book keeps its position while the help
// page is open.
TEST_F(Books, F1OpensTheBooksInfoPageAndTheBookWaitsWithItsTask) {
  auto book = scripted_book("01", "01", {false, false});
  show(book);
  harness.tap(RIGHT_ANSWER);
  harness.tap(key::F1);
  ASSERT_NE(harness.view_as<HelpView>(), nullptr);
  EXPECT_TRUE(harness.has_label("Mehr über das Zählen"));
  harness.tap(key::ESCAPE);
  EXPECT_EQ(harness.view(), book.get());
  EXPECT_EQ(book->cur_task, 1);
  EXPECT_TRUE(harness.has_label(ScriptedTask::LABEL));

  // Book 02 has no info page, so F1 leaves the book as the current view.
  auto without_info = scripted_book("01", "02", {false, false});
  show(without_info);
  harness.tap(key::F1);
  EXPECT_EQ(harness.view(), without_info.get()) << "no info page: F1 only reaches the task";
}

TEST_F(Books, MediaButtonsOpenTheirViewsWhichReturnToTheBook) {
  auto book = scripted_book("01", "01", {false, false});
  show(book);
  // Each media view is closed with Escape, and the book must come back with its task still shown.
  ASSERT_TRUE(harness.click_label("Bild ansehen"));
  ASSERT_NE(harness.view_as<ImageView>(), nullptr);
  harness.tap(key::ESCAPE);
  EXPECT_EQ(harness.view(), book.get());

  ASSERT_TRUE(harness.click_label("Ton anhören"));
  ASSERT_NE(harness.view_as<AudioView>(), nullptr);
  harness.tap(key::ESCAPE);
  EXPECT_EQ(harness.view(), book.get());
  EXPECT_TRUE(harness.has_label(ScriptedTask::LABEL)) << "the task is still there";
}

TEST(BooksOwnContent, TheMediaButtonsTakeFourPlacesAndLaterOnesShareTheFirst) {
  std::string audios;
  for (int i = 1; i <= 6; ++i) {
    // Builds six JSON objects separated by commas, e.g. {"Beschreibung": "Ton 1"},{"Beschreibung":
    // "Ton 2"}, so the array stays valid.
    audios += std::string(i > 1 ? "," : "") + R"({"Beschreibung": "Ton )" + std::to_string(i) + R"("})";
  }
  ChangedContent content({{"book_01_01.json", R"({"Audios": [)" + audios + "]}"}});
  Harness own{content.root()};
  start_game_as(own, "Mia");
  own.window().show_view(std::make_shared<BookView>("01", "01"));
  // Four distinct places; the fifth and sixth audio entries land on the first place, (20, 70).
  const std::pair<int, int> places[] = {{20, 70}, {230, 70}, {20, 20}, {230, 20}, {20, 70}, {20, 70}};
  auto* screen = own.view_as<BookView>();
  ASSERT_NE(screen, nullptr);
  for (int i = 1; i <= 6; ++i) {
    // Each description must match exactly one widget, so a label that is missing or doubled fails
    // the test.
    const auto found = screen->ui().find_all(
        [&](const widgets::Widget& w) { return w.label_text() == "Ton " + std::to_string(i); });
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->rect().x, places[i - 1].first) << i;
    EXPECT_EQ(found[0]->rect().y, places[i - 1].second) << i;
  }
}

// The exam's first task is answered with 'r'. Its second task gets 'p', which marks it solved
// without calling back, so Escape is what ends it and shows the diploma. A second Escape closes
// the window.
TEST_F(Books, TheFinalExamEndsWithTheDiplomaWhoseEscapeEndsTheProgram) {
  auto exam = scripted_book("00", "00", {false, false});
  show(exam);
  harness.tap(RIGHT_ANSWER);
  // A finished puzzle is left by Escape: its callback shows the diploma, and the diploma stays.
  harness.tap(SOLVED_PUZZLE);
  harness.tap(key::ESCAPE);
  ASSERT_NE(harness.view_as<HelpView>(), nullptr);
  EXPECT_TRUE(harness.has_label("Diplom"));
  EXPECT_FALSE(harness.read_player("Lena")["books"].contains("00"));
  EXPECT_FALSE(harness.window().closed());
  harness.tap(key::ESCAPE);
  EXPECT_TRUE(harness.window().closed());
}

TEST(BooksOwnContent, WithoutADiplomaTheFinalExamStaysOnItsTheory) {
  // Deletes the diploma file from the copy.
  ChangedContent content({{"diplom.json", std::nullopt}});
  Harness own{content.root()};
  start_game_as(own, "Mia");
  auto exam = scripted_book("00", "00", {false});
  own.window().show_view(exam);
  own.tap(RIGHT_ANSWER);
  // With no diploma, the last right answer leaves the exam showing its theory and no task. Escape
  // then returns to the game view without closing the window.
  EXPECT_EQ(own.view(), exam.get());
  EXPECT_FALSE(own.has_label(ScriptedTask::LABEL));
  own.tap(key::ESCAPE);
  EXPECT_EQ(own.view(), own.window().game_view.get());
  EXPECT_FALSE(own.window().closed());
}

TEST_F(Books, ABookHandsNoFrameUpdatesToItsTask) {
  auto book = scripted_book("01", "01", {false, false});
  show(book);
  // Five frames pass, yet the task's counter stays at zero, so the book does not forward frame
  // time to its task.
  harness.frames(5);
  EXPECT_EQ(dynamic_cast<ScriptedTask&>(*book->tasks[0]).updated_seconds, 0.0);
}

}  // namespace
