#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/sprite_list.hpp"

namespace engine {
class Renderer;
}

namespace world {

// A named sprite list of a scene. `sprites` is what the game reads and collides with; `drawn` is what the
// scene draws of it: the same list, a part of it (walls of hidden layers are solid but not drawn), or nothing.
struct SceneLayer {
  std::string name;
  std::shared_ptr<engine::SpriteList> sprites;
  std::shared_ptr<const engine::SpriteList> drawn;
};

// The ordered, named sprite lists that make up what the world view draws of a map, bottom layer first.
class Scene {
 public:
  void add(SceneLayer layer);
  // The first list of that name; nullptr when the scene has none.
  std::shared_ptr<engine::SpriteList> get(const std::string& name) const;
  const std::vector<SceneLayer>& layers() const { return layers_; }
  void draw(engine::Renderer& renderer) const;

 private:
  std::vector<SceneLayer> layers_;
};

}  // namespace world
