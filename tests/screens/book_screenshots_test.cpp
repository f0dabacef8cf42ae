#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/texture.hpp"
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

// A book (theory, media buttons and a question), a quiz and the diploma at 100 % and 200 %. The pictures go to
// $FUNKELWERK_SHOTS when it is set (the README's screenshots are made so), else to a temporary folder.
class BookScreenshots : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    write_player(harness, "Lena", R"({"scale": )" + std::to_string(GetParam()) + "}");
    start_game_as(harness, "Lena");
    const char* wanted = std::getenv("FUNKELWERK_SHOTS");
    folder = wanted != nullptr && *wanted != '\0' ? std::filesystem::path(wanted) : temp.path();
  }

  // Saves the current screen and returns it; the pixel helpers take design units.
  engine::Texture shoot(const std::string& name) {
    const auto file = folder / (name + "_" + std::to_string(GetParam()) + ".png");
    harness.frames(1);
    EXPECT_TRUE(harness.screenshot(file));
    return engine::Texture::load(file);
  }
  std::uint32_t pixel(const engine::Texture& shot, int x, int y) {
    return shot.pixel(gd.scale(x), harness.window().height() - 1 - gd.scale(y)) & 0xFFFFFFu;
  }

  Harness harness{books_root()};
  TempDir temp{"funkelwerk-shots"};
  std::filesystem::path folder;
};

constexpr std::uint32_t ALMOND_RGB = 0xEFDECDu;

TEST_P(BookScreenshots, BookQuizAndDiploma) {
  ASSERT_EQ(harness.window().width(), gd.scale(1280));
  harness.window().show_view(std::make_shared<BookView>("01", "01"));
  const engine::Texture book = shoot("book");
  EXPECT_EQ(pixel(book, 5, 300), ALMOND_RGB) << "left of the theory frame";
  EXPECT_NE(pixel(book, 115, 85), ALMOND_RGB) << "the first media button";
  EXPECT_NE(pixel(book, 325, 85), ALMOND_RGB) << "the second media button";
  EXPECT_EQ(pixel(book, 115, 35), ALMOND_RGB) << "no third medium";

  harness.window().show_view(std::make_shared<QuizView>("01"));
  const engine::Texture quiz = shoot("quiz");
  EXPECT_EQ(pixel(quiz, 5, 300), ALMOND_RGB);

  harness.window().show_view(std::make_shared<HelpView>("diplom.json", harness.window().game_view, true));
  shoot("diploma");
}

INSTANTIATE_TEST_SUITE_P(Scales, BookScreenshots, ::testing::Values(100, 200),
                         [](const auto& info) { return "At" + std::to_string(info.param); });

}  // namespace
