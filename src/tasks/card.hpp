#pragma once

#include <algorithm>
#include <filesystem>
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

// What reading aloud calls a card that shows its picture: the picture's file name without folder and ending,
// "_" and "-" said as spaces ("lampe_an.png" is "lampe an").
inline std::string picture_name(const std::string& bild) {
  std::string name = std::filesystem::path(bild).stem().string();
  std::replace_if(name.begin(), name.end(), [](char c) { return c == '_' || c == '-'; }, ' ');
  return name;
}

}  // namespace tasks
