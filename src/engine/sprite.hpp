#pragma once

#include <memory>

#include "engine/geometry.hpp"
#include "engine/properties.hpp"
#include "engine/texture.hpp"

namespace engine {

class Renderer;

// The opaque part of a texture as fractions of its size, y-up like the world; an empty texture counts as whole.
FRect opaque_fraction(const Texture& texture);

// A picture at a position in y-up world coordinates. The position is the centre; width and height are the
// drawn size. The collision outline is the opaque part of the shown texture, scaled to the drawn size, unless the
// sprite fixes one for all its textures.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(Texture texture, float scale = 1.0f);
  virtual ~Sprite() = default;
  Sprite(const Sprite&) = default;
  Sprite& operator=(const Sprite&) = default;

  float center_x = 0;
  float center_y = 0;
  float width = 0;
  float height = 0;
  // Speed in pixels per update, applied by the physics step.
  float change_x = 0;
  float change_y = 0;
  int flip = 0;  // engine::Flip bits
  Properties properties;

  const Texture& texture() const { return texture_; }
  // Shows another texture; the drawn size follows the texture at the sprite's scale.
  void set_texture(const Texture& texture);
  // Keeps the collision outline at `fraction` of the drawn size, whatever texture is shown from now on.
  void fix_hit_fraction(const FRect& fraction);
  float scale() const { return scale_; }

  // The drawn rectangle and the collision outline, both in world coordinates.
  FRect rect() const;
  FRect hit_box() const;

  virtual void update(double delta_seconds);
  void draw(Renderer& renderer) const;

 private:
  Texture texture_;
  float scale_ = 1.0f;
  // The opaque part of the texture as fractions of its size, cached when the texture changes, unless fixed.
  FRect hit_fraction_{0, 0, 1, 1};
  bool hit_fraction_fixed_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
