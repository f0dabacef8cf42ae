#pragma once

#include <string>
#include <vector>

#include "content/content.hpp"

namespace content {

// One medium of a book or page: a sound ("audio", in "res/sounds") or a picture or animation strip ("image", in
// "res/images").
struct Media {
  std::string typ{};
  std::string filename{};
  int frames = 0;  // 0: a still picture; n: a strip of n frames of 1240 x 520 side by side
  std::string title{};
  std::string description{};  // the label of the medium's button
  std::string illustration{};  // a picture shown while an audio medium plays
};

// The media of a book or page file: its "Audios" first, then its "Bilder", each in file order.
std::vector<Media> read_media(const content::Json& file);

}  // namespace content
