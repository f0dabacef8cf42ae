#pragma once

namespace engine {

// A rectangle in y-up coordinates: (x, y) is the lower-left corner.
struct FRect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  float left() const { return x; }
  float right() const { return x + w; }
  float bottom() const { return y; }
  float top() const { return y + h; }
  bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  // Strict overlap: rectangles that only touch along an edge do not overlap.
  bool overlaps(const FRect& o) const { return x < o.right() && o.x < right() && y < o.top() && o.y < top(); }
  friend bool operator==(const FRect&, const FRect&) = default;
};

// A rectangle of pixels inside an image, in the image's own y-down space: (x, y) is the top-left pixel.
struct IRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const IRect&, const IRect&) = default;
};

}  // namespace engine
