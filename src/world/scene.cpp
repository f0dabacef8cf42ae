/*
 * Keeps layers in the order added, finds the first of a name by a linear walk, and draws bottom
 * first, skipping layers with nothing to draw.
 */
#include "world/scene.hpp"

namespace world {

void Scene::add(SceneLayer layer) { layers_.push_back(std::move(layer)); }

std::shared_ptr<engine::SpriteList> Scene::get(const std::string& name) const {
  for (const SceneLayer& layer : layers_) {
    if (layer.name == name) return layer.sprites;
  }
  return nullptr;
}

void Scene::draw(engine::Renderer& renderer) const {
  for (const SceneLayer& layer : layers_) {
    if (layer.drawn) layer.drawn->draw(renderer);
  }
}

}  // namespace world
