#pragma once

#include <functional>
#include <vector>

#include "content/content.hpp"
#include "engine/geometry.hpp"
#include "tasks/card.hpp"

namespace tasks {

// The cards of a task entry's "Karten", in file order ("Bild" and "Key" each empty when missing).
std::vector<Card> read_cards(const content::Json& entry);

// The board of a card game inside the task frame: cells of one size from the lower-left corner (460, 30) in design
// units, column 0 at the left, row 0 at the bottom. A card button sits `inset` inside its cell.
struct CardGrid {
  int columns;
  int rows;
  int cell_width;
  int cell_height;
  int inset;

  // Window pixels; each corner is scaled as a whole sum, so neighbouring cells meet without gaps or overlaps.
  engine::FRect cell_rect(int column, int row) const;
  engine::FRect button_rect(int column, int row) const;

  // Deals the first cards of the list column by column, each from the bottom up (card rows * i + j goes to cell
  // (i, j)): sets its position and the button that `make_button` builds for it in that cell. With fewer cards than
  // cells the last cells stay empty; cards beyond the board get neither.
  void deal(std::vector<Card>& cards,
            const std::function<widgets::WidgetPtr(const Card&, const engine::FRect&)>& make_button) const;
};

}  // namespace tasks
