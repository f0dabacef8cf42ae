#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/sound.hpp"
#include "widgets/widget.hpp"

namespace tasks {

// One card of a card-based task: a memory or puzzle card, a Simon field or a word-search cell.
struct Card {
  std::string bild;  // picture file in "res/images"
  std::string key;   // pair key, answer key or letter
  widgets::WidgetPtr button;
  std::optional<std::pair<int, int>> position;  // column from the left, row from the bottom
  std::optional<engine::Sound> sound;
};

}  // namespace tasks
