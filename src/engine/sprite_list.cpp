#include "engine/sprite_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/renderer.hpp"

namespace engine {
namespace {

struct CellRange {
  long long first_x, first_y, last_x, last_y;
};

// Every cell that the rectangle touches, edges included, so that a query and an insertion of the same
// rectangle always meet in at least one cell.
CellRange cells_touched(const FRect& area, int cell_size) {
  const auto size = static_cast<double>(cell_size);
  const auto cell = [size](float v) { return static_cast<long long>(std::floor(static_cast<double>(v) / size)); };
  return {cell(area.left()), cell(area.bottom()), cell(area.right()), cell(area.top())};
}

std::uint64_t cell_key(long long x, long long y) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

}  // namespace

SpriteList::SpriteList(bool use_spatial_hash, int cell_size)
    : hashed_(use_spatial_hash), cell_size_(std::max(cell_size, 1)) {}

void SpriteList::append(SpritePtr sprite) {
  if (!sprite) return;
  if (hashed_) {
    const CellRange range = cells_touched(sprite->hit_box(), cell_size_);
    for (long long x = range.first_x; x <= range.last_x; ++x) {
      for (long long y = range.first_y; y <= range.last_y; ++y) cells_[cell_key(x, y)].push_back(sprites_.size());
    }
  }
  sprites_.push_back(std::move(sprite));
}

void SpriteList::clear() {
  sprites_.clear();
  cells_.clear();
}

std::vector<std::size_t> SpriteList::candidates(const FRect& area) const {
  std::vector<std::size_t> found;
  if (!hashed_) {
    found.resize(sprites_.size());
    for (std::size_t i = 0; i < found.size(); ++i) found[i] = i;
    return found;
  }
  const CellRange range = cells_touched(area, cell_size_);
  for (long long x = range.first_x; x <= range.last_x; ++x) {
    for (long long y = range.first_y; y <= range.last_y; ++y) {
      if (const auto it = cells_.find(cell_key(x, y)); it != cells_.end()) {
        found.insert(found.end(), it->second.begin(), it->second.end());
      }
    }
  }
  // A sprite that spans several cells is found once, and answers keep the list order.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::vector<SpritePtr> SpriteList::overlapping(const FRect& area) const {
  std::vector<SpritePtr> hits;
  for (const std::size_t i : candidates(area)) {
    if (sprites_[i]->hit_box().overlaps(area)) hits.push_back(sprites_[i]);
  }
  return hits;
}

void SpriteList::update(double delta_seconds) {
  for (const SpritePtr& sprite : sprites_) sprite->update(delta_seconds);
}

void SpriteList::draw(Renderer& renderer) const {
  const FRect visible = renderer.visible_area();
  for (const SpritePtr& sprite : sprites_) {
    if (sprite->rect().overlaps(visible)) sprite->draw(renderer);
  }
}

std::vector<SpritePtr> check_for_collision_with_list(const Sprite& sprite, const SpriteList& list) {
  std::vector<SpritePtr> hits = list.overlapping(sprite.hit_box());
  // A sprite never collides with itself when it is a member of the list.
  std::erase_if(hits, [&sprite](const SpritePtr& other) { return other.get() == &sprite; });
  return hits;
}

}  // namespace engine
