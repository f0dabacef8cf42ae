#pragma once

#include "engine/geometry.hpp"
#include "engine/text.hpp"

namespace widgets {

// Where a line of text `width` × `height` pixels sits inside `box`: horizontally by `align`, vertically centred.
// Whole pixels only, so that glyphs stay crisp and lines of equal size in equal boxes share their baseline.
engine::FRect place_line(const engine::FRect& box, int width, int height, engine::Align align);

// Pixels per point at the 96 dpi the text engine uses.
inline constexpr double PIXELS_PER_POINT = 96.0 / 72.0;

}  // namespace widgets
