#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/keys.hpp"
#include "screens/book_view.hpp"
#include "screens/books_fixture.hpp"
#include "screens/help_view.hpp"
#include "screens/quiz_view.hpp"
#include "store/game.hpp"

using screens::BookView;
using screens::HelpView;
using screens::QuizView;
using store::gd;

namespace {

using namespace testing_support;
namespace key = engine::key;

// The whole small game of the fixture, played as a learner would from the start screen to the diploma: both house
// quizzes, every book (the labyrinth book included), the final notice, the final exam and the diploma's Escape.
class WholeGame : public ::testing::Test {
 protected:
  // Clicks an answer of the question on screen and confirms the verdict.
  void answer(const std::string& label) {
    ASSERT_TRUE(harness.click_label(label)) << label;
    ASSERT_TRUE(harness.click_label("Ok")) << label;
  }
  // Types an answer into the question on screen, sends it and confirms the verdict.
  void type_answer(const std::string& text) {
    harness.type(text);
    harness.tap(key::RETURN);
    ASSERT_TRUE(harness.click_label("Ok")) << text;
  }
  void expect_screen_titled(const std::string& title) { EXPECT_TRUE(harness.has_label(title)) << title; }

  Harness harness{books_root()};
  World world{harness};
};

TEST_F(WholeGame, FromTheStartScreenToTheDiploma) {
  start_game_as(harness, "Lena");
  ASSERT_TRUE(world.is_current());

  world.walk(key::UP);  // into the gate of house 01
  ASSERT_NE(harness.view_as<QuizView>(), nullptr);
  type_answer("drei");  // wrong: the question stays
  EXPECT_NE(harness.view_as<QuizView>(), nullptr);
  harness.click_design(1065, 85);  // the field lost its focus with the verdict and keeps the wrong answer
  for (int i = 0; i < 4; ++i) harness.tap(key::BACKSPACE);
  type_answer(" Vier ");
  ASSERT_TRUE(world.is_current());

  world.enter_house(1);
  ASSERT_EQ(world.view().cur_map_name, "room_01");
  world.walk(key::UP, 80);  // six tiles up column 3 onto book 01
  ASSERT_NE(harness.view_as<BookView>(), nullptr);
  expect_screen_titled("Buch 1 - Zählen");
  type_answer("4");
  type_answer("vier");
  ASSERT_TRUE(world.is_current());

  world.place(4, 5);
  world.walk(key::UP);
  ASSERT_NE(harness.view_as<BookView>(), nullptr);
  expect_screen_titled("Buch 2 - Rechnen");
  answer("Zwei");
  answer("Drei");
  ASSERT_TRUE(world.is_current());

  world.place(7, 8);
  world.walk(key::UP);
  ASSERT_NE(harness.view_as<BookView>(), nullptr);
  answer("Ja");
  ASSERT_TRUE(world.is_current());
  EXPECT_TRUE(world.stands_on(7, 2)) << "the labyrinth's correct tile";

  world.place(3, 9);
  world.walk(key::DOWN, 40, false);  // through the door back into the city
  ASSERT_EQ(world.view().cur_map_name, "city");
  EXPECT_FALSE(gd.get_final()) << "house 02 is still open";

  world.place(12, 11);
  world.walk(key::UP);
  ASSERT_NE(harness.view_as<QuizView>(), nullptr);
  answer("Blau");
  world.enter_house(2);
  ASSERT_EQ(world.view().cur_map_name, "room_02");
  world.walk(key::UP, 80);
  ASSERT_NE(harness.view_as<BookView>(), nullptr);
  answer("Ja");
  ASSERT_TRUE(world.is_current());

  world.place(3, 9);
  world.walk(key::DOWN, 40, false);
  ASSERT_EQ(world.view().cur_map_name, "city");
  EXPECT_TRUE(gd.has_all_tasks()) << "every task of both houses solved";
  if (harness.view_as<HelpView>() != nullptr) harness.tap(key::ESCAPE);  // the final notice, where the world shows it
  ASSERT_TRUE(world.is_current());

  // The final exam, opened as the menu opens it.
  auto exam = std::make_shared<BookView>("00", "00");
  exam->setup();
  harness.window().show_view(exam);
  expect_screen_titled("Abschlussprüfung");
  answer("Sechs");
  answer("Rot");
  ASSERT_NE(harness.view_as<HelpView>(), nullptr);
  expect_screen_titled("Diplom");

  const auto player = harness.read_player("Lena");
  EXPECT_TRUE(player["room_keys"].contains("01"));
  EXPECT_TRUE(player["room_keys"].contains("02"));
  EXPECT_FALSE(player["books"].contains("00"));
  EXPECT_EQ(player.value("exam_passed", false), true) << "the exam's answers are not kept, but that it was passed is";
  EXPECT_TRUE(gd.has_all_tasks());

  harness.tap(key::ESCAPE);
  EXPECT_TRUE(harness.window().closed());
}

}  // namespace
