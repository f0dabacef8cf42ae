/*
 * Reads a task entry's card list and lays the cards out on a board anchored at a fixed design
 * point, scaling every rectangle by the player's scale. deal walks the board column by column and
 * gives each card a position and a button until the cards run out.
 */
#include "tasks/card_grid.hpp"

#include <cstddef>

#include "store/game.hpp"

using store::gd;

namespace tasks {

namespace {

constexpr int BOARD_X = 460;
constexpr int BOARD_Y = 30;

// Each value is scaled on its own; at 150 % the board corner (460, 30) lands at (690, 45).
engine::FRect design_rect(int x, int y, int width, int height) {
  return {static_cast<float>(gd.scale(x)), static_cast<float>(gd.scale(y)), static_cast<float>(gd.scale(width)),
          static_cast<float>(gd.scale(height))};
}

}  // namespace

std::vector<Card> read_cards(const content::Json& entry) {
  std::vector<Card> cards;
  for (const content::Json& item : content::array(entry, "Karten")) {
    Card& card = cards.emplace_back();
    card.bild = content::text(item, "Bild");
    card.key = content::text(item, "Key");
  }
  return cards;
}

engine::FRect CardGrid::cell_rect(int column, int row) const {
  return design_rect(BOARD_X + cell_width * column, BOARD_Y + cell_height * row, cell_width, cell_height);
}

engine::FRect CardGrid::button_rect(int column, int row) const {
  return design_rect(BOARD_X + cell_width * column + inset, BOARD_Y + cell_height * row + inset,
                     cell_width - 2 * inset, cell_height - 2 * inset);
}

void CardGrid::deal(std::vector<Card>& cards,
                    const std::function<widgets::WidgetPtr(const Card&, const engine::FRect&)>& make_button) const {
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      // The index is column-major: with 3 rows, cell (1, 2) takes card 5.
      const auto index = static_cast<std::size_t>(rows * i + j);
      if (index >= cards.size()) return;
      cards[index].position = std::pair{i, j};
      cards[index].button = make_button(cards[index], button_rect(i, j));
    }
  }
}

}  // namespace tasks
