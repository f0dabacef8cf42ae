// The authors' guide tells teachers they may save a card picture in the card's own shape instead of stretching it
// to the square the games cut: a picture smaller than the cut is then shown whole, in both card games.
#include <gtest/gtest.h>

#include "tasks/card_game_support.hpp"
#include "tasks/memory.hpp"
#include "tasks/puzzle.hpp"

namespace {

using namespace testing_support;

// A 400 x 300 card, the 4 : 3 a card has on screen.
constexpr engine::IRect WHOLE_FLAT_CARD{0, 0, 400, 300};

TEST(CardShape, ACardPictureInTheCardsOwnShapeIsShownWhole) {
  Harness harness{card_games_root(), 7};
  {
    const auto host =
        show_task(harness, {{"Art", "Memory"}, {"Karten", card_entries({{"flat.png", "x"}, {"flat.png", "x"}})}});
    auto& memory = dynamic_cast<tasks::Memory&>(host->task());
    click_widget(harness, *memory.karten[0].button);
    EXPECT_EQ(shown(memory.karten[0].button).source(), WHOLE_FLAT_CARD) << "memory";
  }
  const auto host = show_task(harness, {{"Art", "Puzzle"},
                                        {"Bild", "landscape.png"},
                                        {"Fragen", {{{"Text", "Welche?"}, {"Key", "x"}}}},
                                        {"Karten", card_entries({{"flat.png", "x"}})}});
  auto& puzzle = dynamic_cast<tasks::Puzzle&>(host->task());
  EXPECT_EQ(shown(puzzle.karten[0].button).source(), WHOLE_FLAT_CARD) << "puzzle";
}

}  // namespace
