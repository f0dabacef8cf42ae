/*
 * Cuts the picture into PIECE_SIZE squares and bakes each one, on first request, into a cached
 * texture by drawing the scene at an offset. Each draw fills the view's area outside the picture
 * with the background, then copies only the pieces the view touches. The pieces of the last column
 * and row are cut to what remains of the picture.
 */
#include "world/scene_picture.hpp"

#include <algorithm>
#include <cmath>

#include "engine/renderer.hpp"

namespace world {

namespace {
// How far each margin overlaps the picture; a margin no larger than this is skipped.
constexpr float SEAM = 1;
}  // namespace

// Negative sizes count as zero, and columns and rows round up, so a width of 1000 makes two
// columns, the second one 488 wide.
ScenePicture::ScenePicture(Scene scene, int width, int height, engine::Color background)
    : scene_(std::move(scene)),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      background_(background),
      columns_((width_ + PIECE_SIZE - 1) / PIECE_SIZE),
      rows_((height_ + PIECE_SIZE - 1) / PIECE_SIZE),
      pieces_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

engine::FRect ScenePicture::piece_rect(int column, int row) const {
  const int x = column * PIECE_SIZE;
  const int y = row * PIECE_SIZE;
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(std::min(PIECE_SIZE, width_ - x)),
          static_cast<float>(std::min(PIECE_SIZE, height_ - y))};
}

const engine::Texture& ScenePicture::piece(int column, int row) const {
  // pieces_ is row-major, so with 3 columns piece (1, 2) sits at index 7.
  engine::Texture& made = pieces_[static_cast<std::size_t>(row * columns_ + column)];
  if (made.empty()) {
    const engine::FRect rect = piece_rect(column, row);
    made = engine::Texture::bake(static_cast<int>(rect.w), static_cast<int>(rect.h), background_,
                                 [&](engine::Renderer& canvas) {
                                   // The canvas offset makes the piece show its own part of the
                                   // scene, although the whole scene is drawn each time.
                                   canvas.set_offset(rect.x, rect.y);
                                   scene_.draw(canvas);
                                 });
  }
  return made;
}

void ScenePicture::fill_around(engine::Renderer& renderer, const engine::FRect& view) const {
  const auto width = static_cast<float>(width_);
  const auto height = static_cast<float>(height_);
  const float left = std::max(view.left(), 0.0f);
  const float right = std::min(view.right(), width);
  const float bottom = std::min(view.top(), 0.0f);
  const float top = std::max(view.bottom(), height);
  // Beside the picture, full height; then below and above it, between those. Each margin reaches one pixel into
  // the picture, which the pieces then cover, so that rounding never leaves a seam of last frame's pixels.
  const engine::FRect margins[] = {
      {view.left(), view.bottom(), left - view.left() + SEAM, view.h},
      {right - SEAM, view.bottom(), view.right() - right + SEAM, view.h},
      {left, view.bottom(), right - left, bottom - view.bottom() + SEAM},
      {left, top - SEAM, right - left, view.top() - top + SEAM},
  };
  for (const engine::FRect& margin : margins) {
    // A margin that does not go beyond the seam means that the view does not pass the picture on
    // that side.
    if (margin.w > SEAM && margin.h > SEAM) renderer.fill_rect(margin, background_);
  }
}

void ScenePicture::bake_all() const {
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) piece(column, row);
  }
}

void ScenePicture::draw(engine::Renderer& renderer) const {
  const engine::FRect view = renderer.visible_area();
  fill_around(renderer, view);
  // floor keeps negative view edges at column -1 or below, which the clamp then drops; a view from
  // 700 to 1300 draws columns 1 and 2.
  const int first_column = std::max(0, static_cast<int>(std::floor(view.left() / PIECE_SIZE)));
  const int last_column = std::min(columns_ - 1, static_cast<int>(std::floor(view.right() / PIECE_SIZE)));
  const int first_row = std::max(0, static_cast<int>(std::floor(view.bottom() / PIECE_SIZE)));
  const int last_row = std::min(rows_ - 1, static_cast<int>(std::floor(view.top() / PIECE_SIZE)));
  for (int row = first_row; row <= last_row; ++row) {
    for (int column = first_column; column <= last_column; ++column) {
      renderer.draw_texture(piece(column, row), piece_rect(column, row));
    }
  }
}

}  // namespace world
