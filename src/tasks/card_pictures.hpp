#pragma once

#include <set>
#include <string>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/texture.hpp"

namespace tasks {

// The pictures of one card game, cut from files of "res/images". A file that is missing, unreadable or too small
// for its cut gives a plain card of one colour instead, and a missing file is named on stderr once per game.
class CardPictures {
 public:
  // The cut `region` (image pixels from the top-left corner) of `file`, or a plain card of `plain`.
  engine::Texture cut(const std::string& file, engine::IRect region, engine::Color plain);

 private:
  std::set<std::string> reported_;
};

// The colours of plain cards: a face-down card, and a card whose picture is missing.
inline constexpr engine::Color PLAIN_BACK{100, 100, 100};
inline constexpr engine::Color PLAIN_FACE{250, 245, 235};

// Whether "res/images" holds the file (an empty name never names one).
bool image_exists(const std::string& file);

}  // namespace tasks
