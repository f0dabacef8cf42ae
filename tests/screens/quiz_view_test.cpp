/*
 * Checks QuizView on the books fixture and on content written for single tests. Answering the
 * scripted task with the r key grants the room key and saves it, while Escape leaves without it.
 * The drawn task receives each frame's time. A pool with no usable task hands control back to the
 * world, and draws spread evenly over the usable tasks.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/keys.hpp"
#include "screens/books_fixture.hpp"
#include "screens/quiz_view.hpp"
#include "store/game.hpp"

using screens::QuizView;

namespace {

using namespace testing_support;
namespace key = engine::key;

// Each test starts a game as Lena, and World tells whether the world screen is current again.
class Quizzes : public ::testing::Test {
 protected:
  void SetUp() override { start_game_as(harness, "Lena"); }
  void show(const engine::ViewPtr& view) { harness.window().show_view(view); }

  Harness harness{books_root()};
  World world{harness};
};

TEST_F(Quizzes, ARightAnswerGrantsTheKeyAndEscapeLeavesWithout) {
  show(scripted_quiz("02", 1));
  EXPECT_TRUE(harness.has_label("Quiz"));
  EXPECT_TRUE(harness.has_label(ScriptedTask::LABEL));
  harness.tap(key::ESCAPE);
  EXPECT_TRUE(world.is_current());
  EXPECT_FALSE(harness.read_player("Lena")["room_keys"].contains("02"));

  show(scripted_quiz("02", 1));
  harness.tap(key::from_char('r'));
  EXPECT_TRUE(world.is_current());
  EXPECT_TRUE(harness.read_player("Lena")["room_keys"].contains("02")) << "saved at once";
}

TEST_F(Quizzes, TheDrawnTaskGetsTheFrameTime) {
  auto quiz = scripted_quiz("01", 1);
  show(quiz);
  // The task must see 3.0 s in all after six frames of 0.5 s, so each frame's time reaches it
  // unchanged.
  harness.frames(6, 0.5);
  EXPECT_DOUBLE_EQ(dynamic_cast<ScriptedTask&>(*quiz->tasks[0]).updated_seconds, 3.0);
}

// "07" has no quiz file, and quiz_03 has one entry of unknown kind and one empty entry. In both
// cases the pool is empty, the game view replaces the quiz at once and is still there two frames
// later, and no room key is saved.
TEST(QuizzesOwnContent, AnEmptyPoolReturnsToTheWorldAsSoonAsShown) {
  ChangedContent content({{"quiz_03.json", R"({"Beschreibung": ["leer"], "Aufgaben": [{"Art": "keine"}, {}]})"}});
  Harness harness{content.root()};
  start_game_as(harness, "Lena");
  for (const std::string room_nr : {"07", "03"}) {  // no file; a file whose entries yield no task
    auto quiz = std::make_shared<QuizView>(room_nr);
    EXPECT_TRUE(quiz->tasks.empty());
    harness.window().show_view(quiz);
    EXPECT_EQ(harness.view(), harness.window().game_view.get()) << room_nr;
    harness.frames(2);
    EXPECT_EQ(harness.view(), harness.window().game_view.get()) << room_nr;
  }
  EXPECT_TRUE(harness.read_player("Lena")["room_keys"].empty());
}

TEST(QuizzesOwnContent, EachTaskOfAPoolOfThreeIsDrawnAboutAThirdOfTheTime) {
  ChangedContent content({{"quiz_05.json", R"({"Aufgaben": [{"Art": "Frage"}, {"Art": "Simon?"}, {"Art": "Frage"},
                                                              {"Art": "Frage"}]})"}});
  Harness harness{content.root()};
  start_game_as(harness, "Lena");
  std::map<int, int> drawn;
  // Each construction draws anew. With three usable tasks, 300 draws expect 100 each, and the
  // bounds of 70 to 130 leave room for chance.
  for (int i = 0; i < 300; ++i) ++drawn[QuizView("05").cur_task];
  ASSERT_EQ(drawn.size(), 3u) << "the entry of an unknown kind never enters the pool";
  for (const auto& [position, count] : drawn) {
    EXPECT_GT(count, 70) << position;
    EXPECT_LT(count, 130) << position;
  }
}

}  // namespace
