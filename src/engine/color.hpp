/*
 * An 8-bit RGBA colour, opaque unless given an alpha.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

// Three values leave a at 255.
inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};

}  // namespace engine
