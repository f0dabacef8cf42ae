#pragma once

#include <optional>

#include "engine/color.hpp"
#include "engine/geometry.hpp"

struct SDL_Renderer;

namespace engine {

class Texture;

enum Flip : int { FLIP_NONE = 0, FLIP_HORIZONTAL = 1, FLIP_VERTICAL = 2 };

// Draws in y-up coordinates: the origin is the output's lower-left corner, shifted by the offset that a camera
// sets (the world position of the window's lower-left corner). Conversion to SDL's y-down happens here only.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl) : sdl_(sdl) {}

  int width() const;
  int height() const;

  void clear(Color color);
  void fill_rect(const FRect& rect, Color color);
  // An outline of the given thickness drawn inside the rectangle.
  void outline_rect(const FRect& rect, Color color, int thickness = 1);
  void draw_texture(const Texture& texture, const FRect& dst, int flip = FLIP_NONE);

  // Camera offset: the coordinate that lands on the output's lower-left corner.
  void set_offset(float x, float y);
  float offset_x() const { return offset_x_; }
  float offset_y() const { return offset_y_; }
  // Back to window coordinates over the whole output, without a clip.
  void reset_viewport();
  // Limits drawing to a rectangle in current coordinates; nullopt removes the limit.
  void set_clip(const std::optional<FRect>& rect);
  // The rectangle of current coordinates that the output shows (for culling).
  FRect visible_area() const;

  SDL_Renderer* sdl() const { return sdl_; }

 private:
  SDL_Renderer* sdl_;
  float offset_x_ = 0;
  float offset_y_ = 0;
};

}  // namespace engine
