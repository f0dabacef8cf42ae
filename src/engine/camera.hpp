#pragma once

namespace engine {

class Renderer;

// What part of the world a window shows: the position is the world coordinate of the window's lower-left
// corner. The camera glides towards a goal, each update covering a factor of the remaining distance. A camera
// that is never moved keeps the window's own coordinates (for overlays drawn after the world).
class Camera {
 public:
  struct Point {
    float x = 0;
    float y = 0;
    friend bool operator==(const Point&, const Point&) = default;
  };

  Camera(int width, int height);

  // factor 1.0 reaches the goal on the next update; smaller factors glide.
  void move_to(float x, float y, double factor = 1.0);
  void update();
  // Draws through this camera from now on; the offset is whole pixels so that tiles stay crisp.
  void use(Renderer& renderer) const;
  void resize(int width, int height);

  Point position() const { return position_; }
  Point goal() const { return goal_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
  Point position_;
  Point goal_;
  double factor_ = 1.0;
};

}  // namespace engine
