#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/sprite.hpp"

namespace map_fixtures {

inline std::filesystem::path fixture(const std::string& relative) {
  return std::filesystem::path(FUNKELWERK_FIXTURES) / "maps" / relative;
}

// The fixture tiles are solid colours, so a sprite's colour tells which tile it shows.
inline constexpr std::uint32_t RED = 0xFFFF0000;
inline constexpr std::uint32_t GREEN = 0xFF00FF00;
inline constexpr std::uint32_t BLUE = 0xFF0000FF;
inline constexpr std::uint32_t YELLOW = 0xFFFFFF00;

inline std::uint32_t colour_of(const engine::Sprite& sprite) {
  const engine::Texture& texture = sprite.texture();
  return texture.pixel(texture.width() / 2, texture.height() / 2);
}

}  // namespace map_fixtures
