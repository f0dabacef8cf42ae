#include "engine/sprite.hpp"

#include "engine/renderer.hpp"

namespace engine {
// A texture without pixels collides with its whole drawn rectangle, so a sprite whose picture is missing still
// blocks and can be hit.
FRect opaque_fraction(const Texture& texture) {
  if (texture.empty()) return {0, 0, 1, 1};
  const IRect bounds = texture.opaque_bounds();
  const auto w = static_cast<float>(texture.width());
  const auto h = static_cast<float>(texture.height());
  return {static_cast<float>(bounds.x) / w, static_cast<float>(texture.height() - bounds.y - bounds.h) / h,
          static_cast<float>(bounds.w) / w, static_cast<float>(bounds.h) / h};
}

Sprite::Sprite(Texture texture, float scale) : scale_(scale) { set_texture(texture); }

void Sprite::set_texture(const Texture& texture) {
  texture_ = texture;
  width = static_cast<float>(texture.width()) * scale_;
  height = static_cast<float>(texture.height()) * scale_;
  if (!hit_fraction_fixed_) hit_fraction_ = opaque_fraction(texture);
}

void Sprite::fix_hit_fraction(const FRect& fraction) {
  hit_fraction_ = fraction;
  hit_fraction_fixed_ = true;
}

FRect Sprite::rect() const { return {center_x - width / 2, center_y - height / 2, width, height}; }

FRect Sprite::hit_box() const {
  const FRect drawn = rect();
  FRect part = hit_fraction_;
  if (flip & FLIP_HORIZONTAL) part.x = 1 - part.x - part.w;
  if (flip & FLIP_VERTICAL) part.y = 1 - part.y - part.h;
  return {drawn.x + part.x * drawn.w, drawn.y + part.y * drawn.h, part.w * drawn.w, part.h * drawn.h};
}

// Plain sprites stand still: the physics step applies the speed, and subclasses animate.
void Sprite::update(double /*delta_seconds*/) {}

void Sprite::draw(Renderer& renderer) const {
  if (!texture_.empty()) renderer.draw_texture(texture_, rect(), flip);
}

}  // namespace engine
