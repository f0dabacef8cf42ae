/*
 * Tests both card games on a content root that holds no pictures. In the memory, every card shows
 * a one-pixel plain back and a turned card shows a plain face, yet the game can still be won with
 * a single successful callback. On stderr, each missing file is reported once and the card without
 * a picture once. In the puzzle, the plain answer card is accepted and stays on screen, and the
 * missing hidden picture goes unreported.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/keys.hpp"
#include "harness/temp_dir.hpp"
#include "tasks/card_game_support.hpp"
#include "tasks/card_pictures.hpp"
#include "tasks/memory.hpp"
#include "tasks/puzzle.hpp"

using tasks::Card;
using tasks::Memory;
using tasks::PLAIN_BACK;
using tasks::PLAIN_FACE;
using tasks::Puzzle;

namespace {

using namespace testing_support;

// Counts occurrences that do not overlap: each search resumes just after the previous match.
int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Packs the colour as 0xRRGGBB; the pixels are masked to their low 24 bits before comparing, so
// the top byte plays no part.
std::uint32_t rgb(engine::Color color) {
  return (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
}

// A content root without any picture.
class MissingPictures : public ::testing::Test {
 protected:
  // An empty folder, so no picture, back.png included, can be found.
  TempDir root{"funkelwerk-bare"};
  Harness harness{root.path(), 3};
};

TEST_F(MissingPictures, AMemoryShowsPlainCardsNamesEachFileOnceAndCanStillBeWon) {
  testing::internal::CaptureStderr();
  const auto host = show_task(
      harness, {{"Art", "Memory"}, {"Karten", card_entries({{"a.png", "x"}, {"a.png", "x"}, {"", "y"}, {"", "y"}})}});
  auto& game = dynamic_cast<Memory&>(host->task());
  for (const Card& card : game.karten) {
    // A plain card is a picture one pixel wide.
    EXPECT_EQ(shown(card.button).width(), 1);
    EXPECT_EQ(shown(card.button).pixel(0, 0) & 0xFFFFFFu, rgb(PLAIN_BACK));
  }
  for (const char* key : {"x", "y"}) {
    for (const widgets::WidgetPtr& button : buttons_of(game.karten, key)) {
      click_widget(harness, *button);
      EXPECT_EQ(shown(button).pixel(0, 0) & 0xFFFFFFu, rgb(PLAIN_FACE)) << "a turned card differs from the back";
    }
    // After each pair, a frame passes and Space is tapped before the next pair is turned.
    harness.frames(1);
    harness.tap(engine::key::SPACE);
  }
  // Exactly one callback, and a right one: the game was won with plain cards.
  EXPECT_EQ(callbacks(*host), (std::vector<bool>{true}));
  const std::string errors = testing::internal::GetCapturedStderr();
  // back.png is reported although no card names it, and a.png only once although two cards use it.
  EXPECT_EQ(count_of(errors, "images/back.png: Fehler: das Kartenbild fehlt"), 1) << errors;
  EXPECT_EQ(count_of(errors, "images/a.png: Fehler: das Kartenbild fehlt"), 1) << errors;
  EXPECT_EQ(count_of(errors, "eine Karte hat kein Bild"), 1) << errors;
}

TEST_F(MissingPictures, APuzzleShowsPlainCardsAndKeepsThemWhenAnswered) {
  testing::internal::CaptureStderr();
  const auto host = show_task(harness, {{"Art", "Puzzle"},
                                           {"Bild", "bild.png"},
                                           {"Fragen", {{{"Text", "Welche?"}, {"Key", "1"}}}},
                                           {"Karten", card_entries({{"eins.png", "1"}, {"zwei.png", "2"}})}});
  auto& game = dynamic_cast<Puzzle&>(host->task());
  const widgets::WidgetPtr answer = buttons_of(game.karten, "1").front();
  EXPECT_EQ(shown(answer).pixel(0, 0) & 0xFFFFFFu, rgb(PLAIN_FACE));
  click_widget(harness, *answer);
  EXPECT_TRUE(game.correct);
  // Without a picture to uncover, the answered card is kept on screen.
  EXPECT_TRUE(on_screen(*game.manager, answer)) << "no picture to uncover";
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(count_of(errors, "images/eins.png: Fehler: das Kartenbild fehlt"), 1) << errors;
  EXPECT_EQ(count_of(errors, "bild.png"), 0) << "the hidden picture is optional: " << errors;
}

}  // namespace
