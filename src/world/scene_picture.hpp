#pragma once

#include <vector>

#include "engine/color.hpp"
#include "engine/texture.hpp"
#include "world/scene.hpp"

namespace engine {
class Renderer;
}

namespace world {

// A map's scene drawn once into large opaque pieces on the map's background colour, so that a frame copies a
// few pictures instead of drawing thousands of tiles. Maps never change after loading, so a piece never goes
// stale. The loader bakes every piece while the loading bar shows, so that no frame of the world waits for one;
// a piece that is still missing is baked the first time it comes into view.
class ScenePicture {
 public:
  static constexpr int PIECE_SIZE = 512;

  ScenePicture(Scene scene, int width, int height, engine::Color background);

  // Covers the renderer's whole visible area: the pieces that it touches, at the renderer's current offset, and
  // the background colour around the picture. Nothing needs to be cleared before.
  void draw(engine::Renderer& renderer) const;
  // Bakes every piece not baked yet.
  void bake_all() const;

 private:
  engine::FRect piece_rect(int column, int row) const;
  void fill_around(engine::Renderer& renderer, const engine::FRect& view) const;
  const engine::Texture& piece(int column, int row) const;

  Scene scene_;
  int width_;
  int height_;
  engine::Color background_;
  int columns_;
  int rows_;
  mutable std::vector<engine::Texture> pieces_;  // row by row from the bottom; empty until baked
};

}  // namespace world
