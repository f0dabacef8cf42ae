#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace content {

// A cell of the word-search grid: column from the left, row from the bottom.
using Cell = std::pair<int, int>;

// Where one word of a word search was placed, and which of its ends the current attempt has clicked.
struct Wort {
  std::string wort;
  std::optional<Cell> start_pos;  // first letter as placed (the word may run backwards)
  std::optional<Cell> end_pos;    // last letter as placed
  bool start_found = false;
  bool end_found = false;
  std::vector<Cell> positionen;  // every cell, in placement order
};

}  // namespace content
