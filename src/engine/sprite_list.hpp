#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sprite.hpp"

namespace engine {

// An ordered list of sprites, drawn in order. With a spatial hash, collision queries only look at the sprites
// in the grid cells that the query touches; positions are hashed when a sprite is added, so sprites in a hashed
// list are expected not to move (walls, map tiles).
class SpriteList {
 public:
  explicit SpriteList(bool use_spatial_hash = false, int cell_size = 128);

  void append(SpritePtr sprite);
  void clear();
  std::size_t size() const { return sprites_.size(); }
  bool empty() const { return sprites_.empty(); }
  const std::vector<SpritePtr>& sprites() const { return sprites_; }
  auto begin() const { return sprites_.begin(); }
  auto end() const { return sprites_.end(); }
  const SpritePtr& operator[](std::size_t i) const { return sprites_[i]; }
  bool uses_spatial_hash() const { return hashed_; }

  // Sprites whose hit boxes overlap the rectangle, in list order.
  std::vector<SpritePtr> overlapping(const FRect& area) const;
  void update(double delta_seconds);
  // Draws the sprites that lie in the renderer's visible area, in list order.
  void draw(Renderer& renderer) const;

 private:
  std::vector<std::size_t> candidates(const FRect& area) const;
  std::vector<SpritePtr> sprites_;
  bool hashed_;
  int cell_size_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells_;
};

// The sprites of the list whose hit boxes overlap the sprite's hit box, in list order.
std::vector<SpritePtr> check_for_collision_with_list(const Sprite& sprite, const SpriteList& list);

}  // namespace engine
