#pragma once

#include <string>
#include <utility>

#include "content/fault.hpp"
#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/texture.hpp"

namespace tasks {

// The pictures of one card game, cut from files of the world's images. A file that is missing, unreadable or too
// small for its cut gives a plain card of one colour instead, and a missing file is reported as a fault of the
// task at `place`.
class CardPictures {
 public:
  explicit CardPictures(content::Place place = {}) : place_(std::move(place)) {}

  // The cut `region` (image pixels from the top-left corner) of `file`, or a plain card of `plain`.
  engine::Texture cut(const std::string& file, engine::IRect region, engine::Color plain);

 private:
  content::Place place_;
};

// The colours of plain cards: a face-down card, and a card whose picture is missing.
inline constexpr engine::Color PLAIN_BACK{100, 100, 100};
inline constexpr engine::Color PLAIN_FACE{250, 245, 235};

// Whether the world's images hold the file (an empty name never names one).
bool image_exists(const std::string& file);

}  // namespace tasks
