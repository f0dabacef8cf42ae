#pragma once

#include <string>

namespace content {

// One question of a picture puzzle: its text, and the key of the card that answers it.
struct Question {
  std::string text;  // one paragraph of markup
  std::string key;
};

}  // namespace content
